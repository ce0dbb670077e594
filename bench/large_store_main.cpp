// Writes the benchmarks' large store into a directory of one's own, to try
// the programs on it: large_store DIR [ITEMS] (DIR must hold no table files
// yet; ITEMS is the number of items, 1,000,000 when not given).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <exception>

#include "db/errors.h"
#include "large_store.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int items = bench::kLargeItems;
    bool ok = argc == 2 || argc == 3;
    if (argc == 3)
        items = QByteArray(argv[2]).toInt(&ok);
    if (!ok || items < 1 || items > bench::kMaxLargeItems) {
        std::fprintf(stderr, "usage: large_store DIR [ITEMS]   (ITEMS in 1..%d)\n",
                     bench::kMaxLargeItems);
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    try {
        bench::writeLargeStore(QString::fromLocal8Bit(argv[1]), items);
    } catch (const db::Exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("large store of %d items written to %s in %.1f s\n", items, argv[1],
                double(clock.elapsed()) / 1000);
    return 0;
}
