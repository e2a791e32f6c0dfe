// Start-up of a libFuzzer program: the readers use Qt's file and text classes,
// which want an application object, and must not depend on the user's locale.
#include <QCoreApplication>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setenv("LC_ALL", "C.UTF-8", 1);
    static QCoreApplication application(*argc, *argv);
    return 0;
}
