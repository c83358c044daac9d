// Reference host: opens the ERP connection, hands it to the library and runs the terminal.
// For now it only checks that the Qt SQL PostgreSQL driver is present.
#include <QApplication>
#include <QSqlDatabase>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream(stdout) << "drivers: " << QSqlDatabase::drivers().join(QLatin1Char(' ')) << '\n';
    return QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")) ? 0 : 1;
}
