// Builds the shipped store: makedb OUT.mdb NFDB.csv SCRIPT.sql...
#include "AppError.h"
#include "StoreBuilder.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's own name counts too, so four means an output, the CSV file and at least one
    // script.
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: makedb OUT.mdb NFDB.csv SCRIPT.sql...\n");
        return 2;
    }
    try {
        // The scripts go in ahead of the CSV path, unlike on the command line.
        StoreBuilder::build(args.at(1), args.mid(3), args.at(2));
    } catch (const AppError& error) {
        std::fprintf(stderr, "makedb: %s\n", error.what());
        return 1;
    }
    return 0;
}
