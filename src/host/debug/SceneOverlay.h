#pragma once

#include "host/core/Color.h"
#include "host/core/Matrix4x4.h"
#include "host/core/Vector3.h"

#include <vector>

namespace Host {

// One shape of the scene overlay, in the matrix's local space: a line from a to b, or a wire cube with
// centre a and size b.
struct SceneOverlayShape {
    enum class Kind { Line, WireCube };
    Kind kind = Kind::Line;
    Vector3 a;
    Vector3 b;
    Color color;
    Matrix4x4 matrix;
};

// The editor's overlay of the scene view: shapes in scene space, drawn with the colour and matrix in
// force at the call, kept until cleared. One exists for the process; it belongs to the main thread.
class SceneOverlay {
public:
    static SceneOverlay& Current();
    // Back to white, the identity matrix and no shapes.
    static void Reset();

    const Color& color() const { return mColor; }
    void SetColor(const Color& color) { mColor = color; }
    const Matrix4x4& matrix() const { return mMatrix; }
    void SetMatrix(const Matrix4x4& matrix) { mMatrix = matrix; }

    void DrawLine(const Vector3& from, const Vector3& to);
    void DrawWireCube(const Vector3& center, const Vector3& size);
    const std::vector<SceneOverlayShape>& shapes() const { return mShapes; }
    void ClearShapes() { mShapes.clear(); }

private:
    Color mColor = Color::white();
    Matrix4x4 mMatrix;
    std::vector<SceneOverlayShape> mShapes;
};

} // namespace Host
