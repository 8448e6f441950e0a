// A client of the built libquorvlib.so: prints the engine's status after start-up, then each
// argument with the verdict of QV_CHECKWORD against the main lexicon alone.
#include <cstdio>

#include "quorvlib.h"

int main(int argc, char** argv) {
    std::printf("status %d\n", QV_STATUS());
    std::printf("exit-hook %d\n", WEP(0));
    LexiconSet set = {QV_SET_MAGIC1, QV_SET_MAGIC2, {-1, nullptr, 0, 0}, {-1, nullptr, 0, 0},
                      {-1, nullptr, 0, 0}, 3, 1};
    for (int i = 1; i < argc; ++i) {
        std::printf("%s %d\n", argv[i], QV_CHECKWORD(&set, argv[i]));
    }
    return 0;
}
