/*
 * Builds the ground mesh around a level's border cells and a separate cover mesh for each secret
 * area. Level objects are matched by class against templates and gathered as cells, the cells are
 * traced into outlines, and the outlines are triangulated. The ground is a rectangle with those
 * outlines as holes, and the secret outlines are filled by the covers. The ground must come first,
 * because its bounds also frame the covers. This component owns the meshes, while the filters just
 * point at them. Afterwards a secret is shown or hidden by switching its cover object.
 */
#include "game/levelobjects/views/GroundAround.h"

#include "game/common/ConversionHost.h"
#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/static/fillers/FillerComponent.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "nodus/base/Exceptions.h"
#include "nodus/geometry/Calculator.h"
#include "nodus/geometry/Polygon.h"
#include "nodus/geometry/objectboundaries/Calculator.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace Assets::Scripts::LevelObjects::Views {

namespace GroundAroundMesh {

constexpr std::int32_t MaxSecrets = 5;
constexpr const char* TooManySecrets = "Secret areas > 4";
constexpr float Depth = -0.45f;
constexpr Nodus::Vector2f TraceOffset{0.5f, 0.5f};
// The opposite of TraceOffset, added to each vertex when a mesh is filled: a point at 3.5 lands at
// 3.0.
constexpr Nodus::Vector2f MeshOffset{-0.5f, -0.5f};

// Floor, not a plain cast, keeps cells left of and below zero apart: -0.3 goes to cell -1, where a
// cast would give 0 and merge it with its neighbour.
Nodus::Vector2i CellOf(const Models::Common::PositionedModel& model) {
    const Nodus::Vector2f position = model.Position();
    return {static_cast<std::int32_t>(std::floor(position.X)), static_cast<std::int32_t>(std::floor(position.Y))};
}

// The declared class of a template's level object: the kind its instances are matched against.
const Host::ClassInfo* KindOf(const Host::SceneObject* levelTemplate) {
    // Null means there is nothing to match, either for an empty slot or for a template without a
    // positioned model. Callers skip it.
    if (levelTemplate == nullptr) return nullptr;
    const auto* model = levelTemplate->GetComponent<Models::Common::PositionedModel>();
    if (model == nullptr) return nullptr;
    return Host::Engine::Current().classes().ClassOf(*model);
}

// A cell counts as filled when the filler holds it, and bounds limits the area traced.
std::vector<Nodus::ObjectBoundariesOnTheField::Calculator::Outline>
Outlines(const Models::Static::FillerComponent& cells, const Nodus::Bounds2i& bounds) {
    Nodus::ObjectBoundariesOnTheField::Calculator calculator;
    return calculator.GetBorders([&cells](const Nodus::Vector2i& cell) { return cells.Item(cell.X, cell.Y); },
                                 bounds, TraceOffset);
}

} // namespace GroundAroundMesh

GroundAround::GroundAround() = default;

// A holder is cleared only if it still shows this component's mesh; one that has been given
// another mesh since keeps it.
GroundAround::~GroundAround() {
    // The holders may outlive the meshes this component made for them.
    if (Host::MeshFilter* holder = mGroundHolder.get();
        holder != nullptr && mGroundMesh != nullptr && holder->sharedMesh == mGroundMesh.get())
        holder->sharedMesh = nullptr;
    // The two lists run in parallel: entry i of one belongs to entry i of the other.
    for (std::size_t i = 0; i < mSecretHolders.size() && i < mSecretMeshes.size(); ++i)
        if (Host::MeshFilter* holder = mSecretHolders[i].get();
            holder != nullptr && holder->sharedMesh == mSecretMeshes[i].get())
            holder->sharedMesh = nullptr;
}

// Showing a secret means switching its cover off. An index without a cover throws.
void GroundAround::ShowSecret(std::int32_t index) {
    Cover(index).SetActive(false);
}

void GroundAround::HideSecret(std::int32_t index) {
    Cover(index).SetActive(true);
}

// Goes through Cover too, so a bad index throws rather than returning false; ask HasCover first
// when unsure.
bool GroundAround::IsSecretShown(std::int32_t index) const {
    return !Cover(index).activeSelf();
}

// The index is tested for range before the list is read. With three covers set, 0 to 2 pass, while
// -1 and 3 fail.
bool GroundAround::HasCover(std::int32_t index) const {
    return index >= 0 && index < GroundAroundMesh::MaxSecrets && static_cast<std::size_t>(index) < Secrets.size() &&
           Secrets[static_cast<std::size_t>(index)] != nullptr;
}

Host::SceneObject& GroundAround::Cover(std::int32_t index) const {
    // The same message serves a negative index, one past the list and an empty slot.
    if (!HasCover(index)) throw Nodus::Exception(GroundAroundMesh::TooManySecrets);
    return *Secrets[static_cast<std::size_t>(index)];
}

// Unlike the calls by index, this skips empty slots instead of throwing.
void GroundAround::ShowSecrets() {
    for (Host::SceneObject* cover : Secrets)
        if (cover != nullptr) cover->SetActive(false);
}

void GroundAround::HideSecrets() {
    for (Host::SceneObject* cover : Secrets)
        if (cover != nullptr) cover->SetActive(true);
}

void GroundAround::CollectGround(const Core::Gameplay::Level& level, Models::Static::FillerComponent& cells) {
    level.GetObjects(mGroundElements);
    std::vector<const Host::ClassInfo*> kinds;
    for (const Host::SceneObject* levelTemplate : BorderObjectTemplates)
        if (const Host::ClassInfo* kind = GroundAroundMesh::KindOf(levelTemplate)) kinds.push_back(kind);
    // The secret kind counts as border as well, so the ground leaves holes at secret cells for the
    // covers to fill.
    if (const Host::ClassInfo* kind = GroundAroundMesh::KindOf(SecretObjectTemplates)) kinds.push_back(kind);
    // The break stops at the first matching kind, so a model that fits several kinds adds its cell
    // once.
    for (const Models::Common::PositionedModel* model : mGroundElements)
        for (const Host::ClassInfo* kind : kinds)
            if (kind->IsInstance(*model)) {
                cells.Add(GroundAroundMesh::CellOf(*model));
                break;
            }
}

void GroundAround::CollectSecrets(const Core::Gameplay::Level& level, Models::Static::FillerComponent& cells) {
    level.GetObjects(mSecretElements);
    const Host::ClassInfo* kind = GroundAroundMesh::KindOf(SecretObjectTemplates);
    if (kind == nullptr) return;
    for (const Models::Common::PositionedModel* model : mSecretElements)
        if (kind->IsInstance(*model)) cells.Add(GroundAroundMesh::CellOf(*model));
}

// Fills bounds for the caller, who passes it on to the secret areas.
void GroundAround::CreationOfGround(const Core::Gameplay::Level& level, Nodus::Bounds2i& bounds) {
    Models::Static::FillerComponent cells;
    CollectGround(level, cells);
    mBorderCells = Nodus::Conversion::ToBounds2i(cells.Bounds);
    // The ground reaches mBorder cells past the border on each side: cells from 0 to 9 with a
    // border of 5 give -5 to 14.
    bounds = Nodus::Bounds2i(mBorderCells.MinX - mBorder, mBorderCells.MinY - mBorder, mBorderCells.MaxX + mBorder,
                             mBorderCells.MaxY + mBorder);

    const auto outlines = GroundAroundMesh::Outlines(cells, bounds);
    const auto minX = static_cast<float>(bounds.MinX);
    const auto minY = static_cast<float>(bounds.MinY);
    const auto maxX = static_cast<float>(bounds.MaxX);
    const auto maxY = static_cast<float>(bounds.MaxY);
    // The corners run clockwise with Y up, starting at the lower left.
    const std::array<Nodus::Vector2f, 4> hull{{{minX, minY}, {minX, maxY}, {maxX, maxY}, {maxX, minY}}};
    const Nodus::Triangulator::Polygon polygon(hull, outlines);
    const std::vector<std::int32_t> indices = Nodus::Triangulator::Calculator::Triangulate(polygon);

    // The indices refer to polygon.Points(), so those points must go into the mesh in the same
    // order.
    std::unique_ptr<Host::Mesh> mesh = BuildMesh(polygon.Points(), indices, bounds, GroundName, GroundAroundMesh::MeshOffset);
    mBuiltBounds = bounds;
    mHoles = static_cast<std::int32_t>(outlines.size());
    mTriangles = static_cast<std::int32_t>(indices.size() / 3);
    // Checked before the old mesh is replaced; on this throw the new mesh is freed and the old one
    // stays in place.
    if (Filter == nullptr) throw Nodus::NullReferenceException();
    // The filter is switched to the new mesh before the move below, which frees the previous one,
    // so it isn't left pointing at freed memory.
    Filter->sharedMesh = mesh.get();
    mGroundMesh = std::move(mesh);
    mGroundHolder = Filter;
    Filter->transform().SetLocalPosition({0.0f, 0.0f, GroundAroundMesh::Depth});
}

void GroundAround::CreationOfSecretAreas(const Core::Gameplay::Level& level, const Nodus::Bounds2i& bounds) {
    // The filters let go of their meshes before clear() destroys them.
    for (Host::MeshFilter* holder : SecretFilters)
        if (holder != nullptr) holder->sharedMesh = nullptr;
    mSecretMeshes.clear();
    mSecretHolders.clear();

    Models::Static::FillerComponent cells;
    CollectSecrets(level, cells);
    // Comes after the clearing, so a level without a secret template ends with no cover meshes.
    if (SecretObjectTemplates == nullptr) return;
    // Uses the ground's bounds, not the secrets' own, so a point on the seam gets the same texture
    // coordinates in both meshes and the texture runs on across it.
    const auto outlines = GroundAroundMesh::Outlines(cells, bounds);
    // Four outlines pass and five throw, before any cover mesh is made.
    if (outlines.size() >= static_cast<std::size_t>(GroundAroundMesh::MaxSecrets))
        throw Nodus::Exception(GroundAroundMesh::TooManySecrets);

    // The outline's place in the list picks its filter and cover, and is the index ShowSecret and
    // HideSecret take.
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const Nodus::Triangulator::Polygon polygon(outlines[i]);
        const std::vector<std::int32_t> indices = Nodus::Triangulator::Calculator::Triangulate(polygon);
        std::string name = SecretGroundName;
        name += std::to_string(i);
        std::unique_ptr<Host::Mesh> mesh =
            BuildMesh(polygon.Points(), indices, bounds, name, GroundAroundMesh::MeshOffset);
        Host::MeshFilter* holder = i < SecretFilters.size() ? SecretFilters[i] : nullptr;
        Host::SceneObject* cover = i < Secrets.size() ? Secrets[i] : nullptr;
        // Each outline needs both a filter and a cover at its index. Areas handled before the
        // throw stay built.
        if (holder == nullptr || cover == nullptr) throw Nodus::IndexOutOfRangeException();
        // The holder takes a bare pointer; the mesh lives as long as its entry in mSecretMeshes.
        holder->sharedMesh = mesh.get();
        mSecretMeshes.push_back(std::move(mesh));
        mSecretHolders.emplace_back(holder);
        cover->transform().SetLocalPosition({0.0f, 0.0f, GroundAroundMesh::Depth});
        // Covers start active, so every area built here begins hidden, even one shown before a
        // rebuild.
        cover->SetActive(true);
    }
}

// A filter that already has a mesh is left as it is, and without a filter there is nothing to
// prepare.
bool GroundAround::NeedsPreparation() const {
    return Filter != nullptr && Filter->sharedMesh == nullptr;
}

void GroundAround::Prepare(const Core::Gameplay::Level& level) {
    Nodus::Bounds2i bounds;
    CreationOfGround(level, bounds);
    CreationOfSecretAreas(level, bounds);
}

std::unique_ptr<Host::Mesh> GroundAround::BuildMesh(std::span<const Nodus::Vector2f> positions,
                                                    std::span<const std::int32_t> indices,
                                                    const Nodus::Bounds2i& bounds, const std::string& meshName,
                                                    const Nodus::Vector2f& pointOffset) const {
    auto mesh = std::make_unique<Host::Mesh>();
    mesh->SetName(meshName);
    mesh->vertices.reserve(positions.size());
    mesh->normals.reserve(positions.size());
    mesh->uv.reserve(positions.size());
    // Adds one vertex, normal and texture coordinate per position, so the three lists stay equal
    // in length and the indices fit them all.
    GenerateMesh(positions, mesh->vertices, mesh->normals, mesh->uv, bounds, pointOffset);
    mesh->triangles.assign(indices.begin(), indices.end());
    return mesh;
}

void GroundAround::GenerateMesh(std::span<const Nodus::Vector2f> positions, std::vector<Host::Vector3>& vertices,
                                std::vector<Host::Vector3>& normals, std::vector<Host::Vector2>& uvs,
                                const Nodus::Bounds2i& bounds, const Nodus::Vector2f& pointOffset) {
    const auto width = static_cast<float>(bounds.Width());
    const auto height = static_cast<float>(bounds.Height());
    for (const Nodus::Vector2f& p : positions) {
        vertices.emplace_back(p.X + pointOffset.X, p.Y + pointOffset.Y, 0.0f);
        // Texture coordinates use the point before the offset, as its share of the bounds: with
        // MinX -5 and a width of 20, X 5 gives 0.5, while the vertex itself sits at 4.5.
        uvs.emplace_back((p.X - static_cast<float>(bounds.MinX)) / width, (p.Y - static_cast<float>(bounds.MinY)) / height);
        // The mesh is flat, so all its vertices share one normal, toward negative Z.
        normals.emplace_back(0.0f, 0.0f, -1.0f);
    }
}

void GroundAround::Declare(ClassTable& table) {
    table.Class<GroundAround, Effects::LevelPostProcessor>("GroundAround")
        .Field("Filter", &GroundAround::Filter)
        .Field("SecretFilters", &GroundAround::SecretFilters)
        .Field("Secrets", &GroundAround::Secrets)
        .Field("BorderObjectTemplates", &GroundAround::BorderObjectTemplates)
        .Field("SecretObjectTemplates", &GroundAround::SecretObjectTemplates);
}

} // namespace Assets::Scripts::LevelObjects::Views
