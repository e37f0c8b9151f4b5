/*
 * Shows an empty main window, with an object name to recognise it by.
 */
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setObjectName("bare");
    window.show();
    return QApplication::exec();
}
