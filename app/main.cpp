// Tarvane: every command-line argument is a file to open.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Tarvane");
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
