#pragma once

// Forward declarations of the host's types, so headers can name them cheaply. They sit in host/core, which
// includes no other host folder, so every header of the host and the game can use them.
namespace Host {

struct Vector2;
struct Vector3;
struct Quaternion;
struct Color;
struct Rect;

class Object;
template <class T> class Ref;
class SceneObject;
class Transform;
class SceneComponent;
class Lifecycle;
class Engine;
struct EngineOptions;
class Scene;

class SceneManager;
class SceneOperation;

class ClassTable;
class ClassInfo;
struct FieldInfo;
class References;
class Resources;
class Asset;
class TextAsset;
class ResourceRequest;
class IContentObserver;

class Time;
class Loop;
class DebugGui;
class InputAxes;
class TriggerContacts;
class SceneObservers;
class ISceneObserver;
class BoxCollider;

class Routine;
struct RoutineHandle;
class RoutineScheduler;
class WaitInstruction;

template <class T> class Task;
class TaskScheduler;

class Logger;
class Application;
class Screen;
class DataFolder;
class FileWriter;
struct WriteFault;

class Animation;
class AnimationClip;
class Animator;
class RuntimeAnimatorController;
class Cubemap;
class Light;
class Camera;
class Texture;
class Texture2D;
class RenderTexture;
class Material;
class Mesh;
class MeshFilter;
class Renderer;
class MeshRenderer;
class SkinnedMeshRenderer;
class Sprite;
class SpriteRenderer;
class TrailRenderer;
class ParticleSystem;
class ParticleSystemRenderer;
class AudioClip;
class AudioSource;
class AudioListener;
class Canvas;
class Graphic;
class Image;
class Text;
class RectTransform;
class EventSystem;
struct PointerEventData;
class ScrollRect;
class Slider;
class OverlayTexture;

class InputSystem;
class InputDevice;
class InputControl;
class Pointer;
class Mouse;
class Touchscreen;
class InputActionAsset;
class InputActionMap;
class InputSystemAction;
class RebindingOperation;

class IAdsManager;
struct AdMetadata;
class IRemoteConfigService;
class IServicePlatform;
class TextureRequest;

} // namespace Host
