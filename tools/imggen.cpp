#include <QDir>
#include <QGuiApplication>
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    return QDir().mkpath(QCoreApplication::arguments().value(1)) ? 0 : 1;
}
