#pragma once

// Forward declarations of the host's main types, so headers can name them cheaply.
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

class Time;
class Loop;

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

} // namespace Host
