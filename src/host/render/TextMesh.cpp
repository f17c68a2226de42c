#include "host/render/TextMesh.h"

#include "host/content/ClassTableFields.h"

namespace Host {

void TextMesh::Declare(ClassTable& table) {
    table.Class<TextMesh>("TextMesh").Field("text", &TextMesh::text);
}

} // namespace Host
