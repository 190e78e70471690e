#include "server_company.h"

#include "runtime/db/postgres_connection.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

QString TestServerFolder()
{
    return QStringLiteral(RAR1_BUILD_DIR "/postgres");
}

QString TestServerFile(const QString& name, const QString& folder)
{
    QFile file(folder + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

QString ClerkAddress(const QString& database, const QString& folder)
{
    return QStringLiteral("postgresql://clerk:clerk-password@127.0.0.1:%1/%2").arg(TestServerFile(QStringLiteral("port"), folder), database);
}

QString RunAsSuperuser(const QString& database, const QString& statements, const QString& folder)
{
    QString address = TestServerFile(QStringLiteral("address"), folder);
    address = address.left(address.lastIndexOf(u'/') + 1) + database;
    const QString name = QStringLiteral("superuser");
    QString first;
    {
        QSqlDatabase connection = db::CreateServerConnection(db::ParseServerAddress(address), name);
        if (!connection.open())
            throw std::runtime_error(connection.lastError().text().toStdString());
        QSqlQuery query(connection);
        if (!query.exec(statements))
            throw std::runtime_error((statements + QStringLiteral(": ") + query.lastError().text()).toStdString());
        if (query.isSelect() && query.next())
            first = query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(name);
    return first;
}

void ServerCompany::SetUp()
{
    if (TestServerFile(QStringLiteral("address")).isEmpty()) {
        if (qgetenv("CI") == "true")
            FAIL() << "the test server is not running (see postgres_server_start)";
        GTEST_SKIP() << "no PostgreSQL server for the tests";
    }
    static int copies = 0;
    database = QStringLiteral("company_%1_%2").arg(QCoreApplication::applicationPid()).arg(++copies);
    RunAsSuperuser(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1 TEMPLATE demo").arg(database));
    server = ClerkAddress(database);
    ASSERT_TRUE(QFile::copy(TestServerFolder() + QStringLiteral("/demo.db"), file));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

void ServerCompany::TearDown()
{
    if (!database.isEmpty())
        RunAsSuperuser(QStringLiteral("postgres"), QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(database));
}
