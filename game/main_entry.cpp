// The program's entry: parses the command line and runs the game in a window or headless.
// Until the game's own entry point lands this only steps an empty runtime.
#include <cstdio>

#include "engine/core/Runtime.hpp"

int main(int argc, char** argv) {
    engine::Runtime rt(engine::RuntimeConfig{});
    for (int i = 0; i < 10; ++i) rt.step();
    std::puts("ok");
    return 0;
}
