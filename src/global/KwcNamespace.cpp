// The namespace's meta-object is written by moc from the header; this file
// gives it a translation unit of its own in every subset of subsystems.
#include <global/KwcNamespace.h>
