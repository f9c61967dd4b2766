// quorvex_soak: runs the random-input soak for one configuration and prints its figures.
//   quorvex_soak [--seed N] [--events N] [--dpi N] [--locale NAME] [--trace] [--screenshot FILE]
// Exit status 0 when every check held, 1 on a failure (the line names the seed to replay), 2 for
// bad options.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/soak/Monkey.h"

int main(int argc, char** argv) {
    qvsoak::MonkeyConfig c;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--seed" && hasValue) c.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--events" && hasValue) c.events = std::atol(argv[++i]);
        else if (a == "--dpi" && hasValue) c.dpi = std::atoi(argv[++i]);
        else if (a == "--locale" && hasValue) c.locale = argv[++i];
        else if (a == "--trace") c.trace = true;
        else if (a == "--screenshot" && hasValue) c.screenshot = argv[++i];
        else {
            std::fprintf(stderr, "usage: %s [--seed N] [--events N] [--dpi N] [--locale NAME] [--trace] [--screenshot FILE]\n", argv[0]);
            return 2;
        }
    }
    if (c.events < 0 || c.dpi < 72 || c.dpi > 384) {
        std::fprintf(stderr, "%s: --events must be positive and --dpi 72..384\n", argv[0]);
        return 2;
    }
    const qvsoak::MonkeyResult r = qvsoak::RunMonkey(c);
    std::printf("soak seed %llu dpi %d locale %s: %ld actions, form up at %ld, %ld restarts after Exit, "
                "%ld rest checks, editor open at %ld, menu/box/dialog open at %ld, %ld edits checked: %s\n",
                static_cast<unsigned long long>(c.seed), c.dpi, c.locale.c_str(), r.events, r.formsOpened, r.restarts,
                r.restChecks, r.editorsSeen, r.modalSeen, r.editsChecked, r.ok ? "ok" : r.failure.c_str());
    if (!r.ok)
        std::printf("replay: %s --seed %llu --events %ld --dpi %d --locale %s --trace\n", argv[0],
                    static_cast<unsigned long long>(c.seed), c.events, c.dpi, c.locale.c_str());
    return r.ok ? 0 : 1;
}
