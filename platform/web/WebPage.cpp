/*
 * Gives C++ access to the page through small JavaScript functions, each wrapped by a WebPage
 * method. Strings going out are pointers into the program's memory, decoded with UTF8ToString
 * during the call. Strings coming in are allocated with _malloc on the JavaScript side, and the
 * C++ wrapper copies and frees them.
 */
#include "platform/web/WebPage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// The page's `snuggle` object may be missing (a page of someone else's): every call then does nothing.
EM_JS(int, page_inner_width, (), { return window.innerWidth | 0; });
EM_JS(int, page_inner_height, (), { return window.innerHeight | 0; });
// The extra byte is for the terminating NUL, which lengthBytesUTF8 leaves out: "en-GB" needs 6.
// The caller must free the buffer.
EM_JS(char*, page_language_tag, (), {
    const tag = (navigator.languages && navigator.languages[0]) || navigator.language || "en";
    const size = lengthBytesUTF8(tag) + 1;
    const text = _malloc(size);
    stringToUTF8(tag, text, size);
    return text;
});
// Returns a null pointer only for an absent parameter; "?seed=" gives an allocated empty string,
// so the two stay distinct in C++.
EM_JS(char*, page_query_parameter, (const char* name), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name));
    if (value === null) return 0;
    const size = lengthBytesUTF8(value) + 1;
    const text = _malloc(size);
    stringToUTF8(value, text, size);
    return text;
});
// Infinity stands for no hold: no game time reaches it.
EM_JS(double, page_hold_at, (), {
    const s = window.snuggle;
    return s && typeof s.holdAt === "number" ? s.holdAt : Infinity;
});
EM_JS(void, page_report_frame, (double gameTime, double workMs), {
    if (window.snuggle) window.snuggle.frame(gameTime, workMs);
});
EM_JS(void, page_report_state, (const char* state), {
    if (window.snuggle) window.snuggle.setState(UTF8ToString(state));
});
EM_JS(void, page_host_line, (const char* line), {
    const text = UTF8ToString(line);
    console.log("host: " + text);
    if (window.snuggle) window.snuggle.hostLog.push(text);
});
// Copies the file into a Blob and clicks a temporary link to it. The Blob's URL is revoked only
// after ten seconds, which leaves the browser time to fetch the data.
EM_JS(void, page_download, (const char* path, const char* name), {
    let bytes;
    try {
        // FS.readFile throws when the file cannot be read; that ends in a console line and no
        // download.
        bytes = FS.readFile(UTF8ToString(path));
    } catch (e) {
        console.log("web host: nothing to download at " + UTF8ToString(path));
        return;
    }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], {type: "image/png"}));
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
});

namespace platform {

int WebPage::innerWidth() { return page_inner_width(); }

int WebPage::innerHeight() { return page_inner_height(); }

std::string WebPage::languageTag() {
    // Frees the JavaScript side's buffer after the return value has been copied from it.
    const std::unique_ptr<char, decltype(&std::free)> tag(page_language_tag(), &std::free);
    return tag ? std::string(tag.get()) : std::string("en");
}

std::optional<std::string> WebPage::queryParameter(const std::string& name) {
    // A null pointer owns nothing, so std::free runs only when the parameter was there.
    const std::unique_ptr<char, decltype(&std::free)> value(page_query_parameter(name.c_str()), &std::free);
    if (!value) {
        return std::nullopt;
    }
    return std::string(value.get());
}

double WebPage::holdAt() { return page_hold_at(); }

void WebPage::reportFrame(double gameTime, double workMs) { page_report_frame(gameTime, workMs); }

void WebPage::reportState(const std::string& state) { page_report_state(state.c_str()); }

void WebPage::hostLine(const std::string& line) { page_host_line(line.c_str()); }

void WebPage::download(const std::string& path, const std::string& name) { page_download(path.c_str(), name.c_str()); }

} // namespace platform
