// What a clerk sees when the server fails him: each fault ends in one clear line and status 1, never
// shows a password, and leaves the earlier media file as it was.
#include "server_company.h"
#include "support/test_company.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QScopeGuard>
#include <QThread>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "runtime/db/postgres_connection.h"

namespace {

class Faults : public ServerCompany {
protected:
    void expectOneLine(const Outcome& outcome, const char* secret = "clerk-password") const
    {
        EXPECT_EQ(outcome.status, 1) << outcome.err.toStdString();
        EXPECT_EQ(outcome.err.count('\n'), 1) << outcome.err.toStdString();
        EXPECT_FALSE(outcome.err.contains(secret) || outcome.out.contains(secret)) << outcome.err.toStdString();
    }
};

TEST_F(Faults, AWrongPasswordIsNamedWithoutShowingIt)
{
    const QString wrong = QString(server).replace("clerk-password", "Wrong-Secret-17");
    const Outcome run = RunRar1(wrong, QStringList{"--lang", "2", "transfer", "17", "--out", path("x.dat")} + february);
    expectOneLine(run, "Wrong-Secret-17");
    EXPECT_TRUE(run.err.contains("password authentication failed")) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("x.dat")));
}

TEST_F(Faults, AHostThatDoesNotAnswerFailsWithinTheConnectTimeout)
{
    // A port whose connections the system takes and nobody answers.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    const auto closed = qScopeGuard([silent] { ::close(silent); });
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof at;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    ASSERT_EQ(listen(silent, 8), 0);
    ASSERT_EQ(getsockname(silent, reinterpret_cast<sockaddr*>(&at), &length), 0);
    const QString address = QStringLiteral("postgresql://clerk:clerk-password@127.0.0.1:%1/company?connect_timeout=2").arg(ntohs(at.sin_port));
    QElapsedTimer timer;
    timer.start();
    const Outcome run = RunRar1(address, QStringList{"transfer", "17", "--out", path("x.dat")} + february);
    expectOneLine(run);
    EXPECT_LT(timer.elapsed(), 8000);
    EXPECT_TRUE(run.err.contains("timeout")) << run.err.toStdString();
}

TEST_F(Faults, ALockHeldLongerThanTheTimeoutEndsInTheClerksMessage)
{
    // Another clerk's save that does not end: the module's write lock, held by a session.
    const QString holderName = QStringLiteral("holder");
    {
        QSqlDatabase holder = db::CreateServerConnection(db::ParseServerAddress(server), holderName);
        ASSERT_TRUE(holder.open()) << holder.lastError().text().toStdString();
        QSqlQuery lock(holder);
        ASSERT_TRUE(lock.exec(QString(db::ServerWriteLockStatement).replace("_xact", "")));
        QElapsedTimer timer;
        timer.start();
        const Outcome run = RunRar1(server + "?options=-c%20lock_timeout%3D1500", {"--lang", "2", "params", "17", "ID1=1080"});
        expectOneLine(run);
        EXPECT_TRUE(run.err.contains("being changed by another user")) << run.err.toStdString();
        EXPECT_LT(timer.elapsed(), 20000);
    }
    QSqlDatabase::removeDatabase(holderName);
    EXPECT_EQ(onServer({"params", "17", "ID1=1080"}).status, 0) << "saved once the lock is let go";
}

TEST_F(Faults, InitDemoRefusesADatabaseThatHoldsTheCompanyUnlessForced)
{
    QString owner = TestServerFile("address");
    owner = owner.left(owner.lastIndexOf('/') + 1) + database;
    const Outcome refused = RunRar1(owner, {"init-demo", "--employees", "5"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains("MF_YG") && refused.err.contains("--force")) << refused.err.toStdString();
    EXPECT_FALSE(refused.err.contains("test-superuser")) << refused.err.toStdString();
    EXPECT_EQ(RunAsSuperuser(database, "SELECT count(*) FROM MF_YG"), "120") << "nothing was changed";
    const Outcome forced = RunRar1(owner, {"init-demo", "--employees", "5", "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err.toStdString();
    EXPECT_FALSE(forced.err.contains("test-superuser") || forced.out.contains("test-superuser"));
    EXPECT_EQ(RunAsSuperuser(database, "SELECT count(*) FROM MF_YG"), "5");
}

// The server stopped at once (as a crash would) while a transfer waits on it: its own cluster, so
// that the other tests keep theirs.
TEST_F(Faults, TheServerStoppedInTheMiddleOfATransferKeepsTheEarlierFile)
{
    const QString folder = QStringLiteral(RAR1_BUILD_DIR "/postgres-stopped");
    const QString script = QStringLiteral(RAR1_TREE_DIR "/tests/host/postgres/test_server");
    const QString rar1 = QDir(qEnvironmentVariable("RAR1_BIN_DIR")).filePath("rar1");
    ASSERT_EQ(QProcess::execute(script, {"start", folder, rar1}), 0);
    const auto removed = qScopeGuard([&] { QProcess::execute(script, {"stop", folder}); });
    const QString company = ClerkAddress("demo", folder);
    const QString media = path("SALARY.DAT");
    ASSERT_EQ(RunRar1(company, QStringList{"transfer", "10", "--out", media} + february).status, 0);
    const QByteArray earlier = ReadFileBytes(media);

    // The pay lines are locked by another session: the transfer waits on them, and the server stops.
    QSqlDatabase holder;
    QString owner = TestServerFile("address", folder);
    holder = db::CreateServerConnection(db::ParseServerAddress(owner.left(owner.lastIndexOf('/') + 1) + "demo"), "locker");
    ASSERT_TRUE(holder.open());
    QSqlQuery(holder).exec("BEGIN");
    QSqlQuery(holder).exec("LOCK TABLE TF_FS1 IN ACCESS EXCLUSIVE MODE");
    const auto transfer = StartRar1(company, QStringList{"--lang", "2", "transfer", "10", "--out", media, "--force"} + february);
    QString waiting;   // asked on a connection of its own: a transaction sees the server's activity once
    for (int i = 0; i < 200 && waiting.isEmpty(); ++i) {
        QThread::msleep(50);
        waiting = RunAsSuperuser("demo", "SELECT pid FROM pg_stat_activity WHERE application_name = 'rar1' AND wait_event_type = 'Lock'",
                                 folder);
    }
    ASSERT_FALSE(waiting.isEmpty()) << "the transfer never waited on the locked pay lines";
    ASSERT_EQ(QProcess::execute(script, {"kill", folder}), 0);
    const Outcome stopped = FinishRar1(*transfer);
    holder.close();
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase("locker");

    expectOneLine(stopped);
    EXPECT_TRUE(ReadFileBytes(media) == earlier) << "the earlier file is intact";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no part file beside the earlier file and the company file";
    EXPECT_TRUE(stopped.err.contains("connection to the database server was lost")) << stopped.err.toStdString();
}

} // namespace
