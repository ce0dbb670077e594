// Writes the benchmarks' large store into a directory of one's own, to try
// the programs on it: large_store DIR (DIR must hold no table files yet).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <exception>

#include "db/errors.h"
#include "large_store.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: large_store DIR\n");
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    try {
        bench::writeLargeStore(QString::fromLocal8Bit(argv[1]));
    } catch (const db::Exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("large store written to %s in %.1f s\n", argv[1], double(clock.elapsed()) / 1000);
    return 0;
}
