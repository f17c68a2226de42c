/*
 * Registers the text, its character size and its colour with the class table under their member
 * names.
 */
#include "host/render/TextMesh.h"

#include "host/content/ClassTableFields.h"

namespace Host {

void TextMesh::Declare(ClassTable& table) {
    table.Class<TextMesh>("TextMesh")
        .Field("text", &TextMesh::text)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("color", &TextMesh::color);
}

} // namespace Host
