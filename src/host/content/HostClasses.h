#pragma once

namespace Host {

class ClassTable;

// The host's own classes, one list per folder; every class table starts with them.
void DeclareHostClasses(ClassTable& table);

void DeclareAnimation(ClassTable& table);
void DeclareAudio(ClassTable& table);
void DeclareParticles(ClassTable& table);
void DeclareRender(ClassTable& table);
void DeclareUi(ClassTable& table);
void DeclareInput(ClassTable& table);

} // namespace Host
