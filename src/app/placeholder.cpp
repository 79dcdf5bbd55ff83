// Keeps the window library non-empty until the layer lands.
namespace app { int placeholder() { return 0; } }
