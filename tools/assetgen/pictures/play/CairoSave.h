// CairoSave: a scoped cairo state for the play scenes' pictures; saves the state of a context on
// construction and restores it on destruction, so a transform or clip never leaks out of a part.
#pragma once

#include <cairo.h>

namespace assetgen {

class CairoSave {
public:
    explicit CairoSave(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~CairoSave() { cairo_restore(cr_); }
    CairoSave(const CairoSave&) = delete;
    CairoSave& operator=(const CairoSave&) = delete;

private:
    cairo_t* cr_;
};

} // namespace assetgen
