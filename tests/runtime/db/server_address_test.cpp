// The addresses of a company database on a PostgreSQL server, and the dialect each engine gets.
#include "runtime/db/database.h"
#include "runtime/db/server_address.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

struct AddressCase {
    const char* address;
    const char* keywords;   // "key=value" joined by spaces, in order
    const char* password;
    const char* shown;
};

QString KeywordsText(const db::ServerAddress& address)
{
    QStringList parts;
    for (const auto& [key, value] : address.keywords)
        parts << key + u'=' + value;
    return parts.join(u' ');
}

TEST(ServerAddress, LibpqUriFormsGiveTheirKeywordsAndAreShownWithoutThePassword)
{
    const AddressCase cases[] = {
        {"postgresql://clerk:s3cret@db.example:5433/payroll", "user=clerk host=db.example port=5433 dbname=payroll", "s3cret",
         "postgresql://clerk@db.example:5433/payroll"},
        {"postgres://db.example/payroll", "host=db.example dbname=payroll", "", "postgres://db.example/payroll"},
        {"postgresql:///payroll?host=/run/postgresql&port=5432", "dbname=payroll host=/run/postgresql port=5432", "",
         "postgresql:///payroll?host=/run/postgresql&port=5432"},
        {"postgresql://%2Fvar%2Frun%2Fpg/payroll", "host=/var/run/pg dbname=payroll", "", "postgresql://%2Fvar%2Frun%2Fpg/payroll"},
        {"postgresql://u:p%40ss@[::1]:6000,other:6001/co?sslmode=require&password=again", "user=u host=::1,other port=6000,6001 dbname=co sslmode=require",
         "again", "postgresql://u@[::1]:6000,other:6001/co?sslmode=require"},
        {"postgresql://u:only@h", "user=u host=h", "only", "postgresql://u@h"},
        {"postgresql://", "", "", "postgresql://"},
    };
    for (const AddressCase& c : cases) {
        ASSERT_TRUE(db::IsServerAddress(c.address)) << c.address;
        const db::ServerAddress address = db::ParseServerAddress(c.address);
        EXPECT_EQ(KeywordsText(address), c.keywords) << c.address;
        EXPECT_EQ(address.password, c.password) << c.address;
        EXPECT_EQ(address.displayText, c.shown) << c.address;
        EXPECT_EQ(db::DisplayedAddress(c.address), c.shown) << c.address;
    }
    EXPECT_FALSE(db::IsServerAddress("/home/clerk/postgresql.db"));
    EXPECT_EQ(db::DisplayedAddress("company.db"), "company.db");
}

TEST(ServerAddress, AnAddressThatCannotBeReadIsNamedWithoutItsPassword)
{
    for (const char* bad : {"postgresql://u:hidden@[::1/db", "postgresql://u:hidden@h/db?sslmode", "postgresql://u:hidden@[::1]x/db"}) {
        try {
            db::ParseServerAddress(bad);
            ADD_FAILURE() << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()).indexOf("hidden"), -1) << e.what();
        }
    }
}

TEST(ServerAddress, SqlServerStatementsPassUntranslatedAndTheOthersAreRewrittenAlike)
{
    const QString statement = "Select BACC_NO=B.BACC1_NO Into #TF_FS1 From MF_YG B";
    db::ConnectionSettings settings;
    settings.engine = db::Engine::SqlServer;
    EXPECT_EQ(db::MDatabase("sqlserver", settings).translate(statement), statement);
    settings.engine = db::Engine::PostgreSQL;
    const QString forServer = db::MDatabase("postgresql", settings).translate(statement);
    EXPECT_EQ(forServer, "CREATE TEMP TABLE \"#TF_FS1\" AS Select B.BACC1_NO AS BACC_NO  From MF_YG B");
    settings.engine = db::Engine::SQLite;
    EXPECT_EQ(db::MDatabase("sqlite", settings).translate(statement), forServer);
}

} // namespace
