// The command-line tool: runs data files through the window's Calculate
// and prints the outcome. No display needed.

#include <QCoreApplication>
#include <iostream>

#include "cli/polecenie.h"

int main(int argc, char** argv)
{
    // Decodes the arguments as the system passes them.
    QCoreApplication aplikacja(argc, argv);
    return kolvan::wykonaj_polecenie(QCoreApplication::arguments().mid(1),
                                     std::cout, std::cerr);
}
