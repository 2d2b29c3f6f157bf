#pragma once
// The control's loader document, which SCI_CREATELOADER returns: a document of its own, not yet shown by
// any view, that takes text at its end and becomes a document for SCI_SETDOCPOINTER. QScintilla's
// headers leave it out. Its layout is that of the control's own interface (Scintilla's ILoader.h):
// three pure virtual functions in this order, no virtual destructor (one would shift them), and
// SCI_METHOD empty on this platform, so the ordinary calling convention. The control owns the object:
// it is never deleted through this type, only released.
#include <cstddef>

class ISciLoader {
public:
    // Drops the loader's reference: the document goes unless ConvertToDocument's caller holds it.
    virtual int Release() = 0;
    // Appends length bytes; 0, or SC_STATUS_BADALLOC / SC_STATUS_FAILURE when they could not be taken.
    virtual int AddData(const char* data, std::ptrdiff_t length) = 0;
    // The document for SCI_SETDOCPOINTER, holding the loader's reference.
    virtual void* ConvertToDocument() = 0;

protected:
    ~ISciLoader() = default;
};
