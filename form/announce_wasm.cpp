// Announcements in the browser, where screen readers read the page.
//
// Qt for WebAssembly (6.8) passes no announcement on to the page: the text
// goes into a live region of the page's own, which readers say as its
// content changes. Each announcement is a new paragraph in it, so that the
// same text again is said again.

#include "accessible.h"

#include <QString>

#include <emscripten/val.h>

#include <string>

namespace form {

namespace {

using emscripten::val;

// The page's live region (dist/web/index.html), or one made now where the
// page has none: a reader may miss what a region says as it appears.
val liveRegion() {
    const val document = val::global("document");
    val region = document.call<val>("getElementById", std::string("tesk-announcements"));
    if (region.isNull()) {
        region = document.call<val>("createElement", std::string("div"));
        region.set("id", std::string("tesk-announcements"));
        region.call<void>("setAttribute", std::string("role"), std::string("status"));
        region.call<void>("setAttribute", std::string("aria-live"), std::string("polite"));
        document["body"].call<void>("appendChild", region);
    }
    return region;
}

} // namespace

void announce(QWidget *, const QString &text) {
    if (text.isEmpty())
        return;
    val said = val::global("document").call<val>("createElement", std::string("p"));
    said.set("textContent", text.toStdString());
    liveRegion().call<void>("replaceChildren", said);
}

} // namespace form
