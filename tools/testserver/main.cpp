// zandoru3rd_testserver: the loopback test server (TestServer.hpp lists what it serves).
//
//   zandoru3rd_testserver [--port N] [--host 127.0.0.1] [--root DIR] [--rule PATH=MODE]...
//                         [--slow-ms MS] [--authorization VALUE] [--watch-stdin]
//
// --port 0 (the default) binds any free port; the first line on standard output is "port N".
// MODE is ok, 404, 500, hang, slow, trickle, nolength or drop. --watch-stdin ends the server when its
// standard input closes (the tests hold a pipe, so a crashed test leaves no server behind).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/testserver/TestServer.hpp"

int main(int argc, char** argv) {
    testserver::Settings s;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "testserver: %s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--port") {
            s.port = std::atoi(value().c_str());
        } else if (arg == "--host") {
            s.host = value();
        } else if (arg == "--root") {
            s.root = value();
        } else if (arg == "--rule") {
            const std::string rule = value();
            const auto eq = rule.find('=');
            if (eq == std::string::npos) {
                std::fprintf(stderr, "testserver: --rule wants PATH=MODE\n");
                return 2;
            }
            s.rules[rule.substr(0, eq)] = rule.substr(eq + 1);
        } else if (arg == "--slow-ms") {
            s.slowPieceMs = std::atoi(value().c_str());
        } else if (arg == "--authorization") {
            s.authorization = value();
        } else if (arg == "--watch-stdin") {
            s.watchStdin = true;
        } else {
            std::fprintf(stderr, "testserver: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    return testserver::serve(s);
}
