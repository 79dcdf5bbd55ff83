#include "app/fontwarmup.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace app {

FontWarmUp::FontWarmUp() {
    worker_ = std::thread([ready = ready_.get_future()]() mutable {
        FcInit();
        // The font list belongs to the application's display connection; it
        // is thread-safe to build, and the main thread finds it built.
        if (ready.get()) QFontDatabase::families();
    });
}

void FontWarmUp::ApplicationReady() {
    if (signalled_) return;
    signalled_ = true;
    ready_.set_value(true);
}

FontWarmUp::~FontWarmUp() {
    if (!signalled_) ready_.set_value(false);
    worker_.join();
}

} // namespace app
