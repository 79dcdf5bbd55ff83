#pragma once
// Start-up work on the fonts that runs beside the main thread. Before the
// first window can be drawn, the desktop's font configuration must be read
// and the list of installed fonts built: together the longest steps of
// start-up, and ones that need no window. They run on a helper thread while
// the main thread connects to the display and builds the start window; the
// main thread waits for them only if it needs a font before they are done.

#include <future>
#include <thread>

namespace app {

class FontWarmUp {
public:
    // Starts reading the font configuration; call before the QApplication
    // is made.
    FontWarmUp();
    // The QApplication exists: the list of fonts can be built.
    void ApplicationReady();
    // Waits for the helper thread to end.
    ~FontWarmUp();

    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::promise<bool> ready_;
    bool signalled_ = false;
    std::thread worker_;
};

} // namespace app
