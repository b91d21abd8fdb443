/*
 * Runs the program's SQL against one SQLite file through a named Qt connection. The constructor
 * opens the file, checks its shape and upgrades its layout; a failure is kept as text rather than
 * thrown, and ensureOpen tries again before the next operation. Single queries pass through run,
 * repeated ones through StoreStatement, and whole-table reads go straight to SQLite's C interface.
 * Transaction scopes share a depth count and a failure flag in the module, so that nested ones act
 * as one. Lock waits are reported by a busy handler and by scopes that share one flag.
 */
#include "data1.h"

#include "AppError.h"
#include "StoreRow.h"
#include "StoreShape.h"
#include "StoreVersion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlDriver>
#include <QThread>
#include <QUrl>

#include <memory>
#include <utility>

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Set by the constructor even when the open failed, so current() can return a module that is still
// closed.
Tdm1* currentModule = nullptr;
// Numbers the Qt connection names (dbConn1, dbConn2 and so on), so that two modules alive together
// do not share a connection.
int connectionCount = 0;

QString storeMessage(const QSqlError& error)
{
    return error.text().trimmed();
}

// At start-up the user needs to know which file failed, not only how.
QString fileMessage(const QString& filePath, const QSqlError& error)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(filePath), storeMessage(error));
}

// Why this user cannot write `path` (the system's text); empty when it can.
QString whyNotWritable(const QString& path)
{
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
        return {};
    // errno still holds the result of access() here; a call placed in between could overwrite it.
    return qt_error_string(errno);
}

QString whatToDoWhenReadOnly()
{
    return QCoreApplication::translate(
        "Tdm1",
        "Your workouts can be read, but nothing you change can be stored. Give your user write permission on "
        "the store and its folder, or copy the folder to one you can write and start BrawnQuest with "
        "--data-dir on that copy.");
}

std::function<void(bool)>& lockObserver()
{
    static std::function<void(bool)> observer;
    return observer;
}

constexpr int lockPollMs = 50;

// SQLite's busy handler: waits in short steps up to the lock time-out and
// tells the observer once per wait; `waiting` is the connection's flag.
int waitForLock(void* waiting, int attempt)
{
    auto* isWaiting = static_cast<bool*>(waiting);
    // Attempt 0 begins each wait. The flag keeps a second wait within the same scope from being
    // announced again.
    if (attempt == 0 && !*isWaiting) {
        *isWaiting = true;
        if (lockObserver())
            lockObserver()(true);
    }
    // With the default 5000 ms, attempts 0 to 99 sleep 50 ms each and attempt 100 gives up, as 100
    // * 50 reaches the limit. Returning 0 makes SQLite fail with its busy error; 1 makes it try
    // the lock again.
    if (attempt * lockPollMs >= Tdm1::lockTimeout.count())
        return 0;
    QThread::msleep(lockPollMs);
    return 1;
}

// Ends a lock wait when one began during the scope.
class LockWaitScope final {
public:
    explicit LockWaitScope(bool& isWaiting) : m_isWaiting(isWaiting) {}
    ~LockWaitScope()
    {
        // The flag is cleared as it is read, so of several nested scopes just the first to end
        // after a wait reports it, and a scope without a wait stays silent.
        if (std::exchange(m_isWaiting, false) && lockObserver())
            lockObserver()(false);
    }
    Q_DISABLE_COPY_MOVE(LockWaitScope)

private:
    bool& m_isWaiting;
};

// One flag serves all connections: waitForLock sets it and LockWaitScope clears it. SQLite keeps
// its address, so it has to outlive the connections.
bool isWaitingForLock = false;

// SQLite holds one busy handler per connection, so this replaces any time-out the driver has set
// and must be repeated after each open.
void installLockWait(const QSqlDatabase& db)
{
    // The QVariant holds the sqlite3 pointer itself, so data() is the address of that pointer and
    // needs one more dereference. The type name is compared first because the cast checks nothing.
    const QVariant handle = db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        sqlite3_busy_handler(*static_cast<sqlite3* const*>(handle.data()), waitForLock, &isWaitingForLock);
}

}

Tdm1::Tdm1(const QString& folder)
    : m_connectionName(QStringLiteral("dbConn%1").arg(++connectionCount))
    , m_filePath(QDir(folder).filePath(fileName))
{
    open();
    currentModule = this;
}

Tdm1::~Tdm1()
{
    // A module created later may have taken this place, and then it stays current.
    if (currentModule == this)
        currentModule = nullptr;
    {
        // The block lets this local handle go before removeDatabase, which needs the connection to
        // be out of use. Passing false fetches the connection without opening it.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

void Tdm1::setLockObserver(std::function<void(bool)> observer)
{
    lockObserver() = std::move(observer);
}

Tdm1& Tdm1::current()
{
    if (!currentModule)
        throw AppError(QCoreApplication::translate("Tdm1", "The data module has not been created"));
    return *currentModule;
}

void Tdm1::open()
{
    // A second addDatabase under the same name would replace the connection, so a retry or
    // reopen() takes the registered one.
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
        ? QSqlDatabase::database(m_connectionName, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    if (db.isOpen())
        db.close();
    // mode=rw: a missing file is an error, never silently created.
    const QString uri = QUrl::fromLocalFile(QFileInfo(m_filePath).absoluteFilePath()).toString() + QStringLiteral("?mode=rw");
    db.setDatabaseName(uri);
    // Makes SQLite read the name as a URI; without it ?mode=rw would count as part of the file
    // name.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    m_openError.clear();
    m_isClosedOnPurpose = false;
    if (!db.open()) {
        m_openError = fileMessage(m_filePath, db.lastError());
        return;
    }
    installLockWait(db);
    const LockWaitScope wait(isWaitingForLock);
    // Opening is lazy in SQLite: read the schema now so a file that is not a
    // store fails here, at start-up, with its own message.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"))) {
        m_openError = fileMessage(m_filePath, probe.lastError());
        db.close();
        return;
    }
    const QStringList missing = StoreShape::missingObjects(db);
    if (!missing.isEmpty()) {
        m_openError = StoreShape::notAStoreMessage(m_filePath, missing);
        db.close();
        return;
    }
    // Ends the probe's read, so that the upgrade does not run beside a statement still active on
    // its connection.
    probe.finish();
    // Before any check of the tables and views: an upgrade may be what adds them.
    try {
        StoreVersion::bringUpToDate(db, m_filePath);
    } catch (const AppError& error) {
        // Closing as well keeps a store whose upgrade failed from being used in its old layout.
        m_openError = error.message();
        db.close();
    }
}

QString Tdm1::writeProblem() const
{
    const QString file = QDir::toNativeSeparators(m_filePath);
    if (const QString reason = whyNotWritable(m_filePath); !reason.isEmpty())
        return QCoreApplication::translate("Tdm1", "The store %1 cannot be written (%2).\n\n%3").arg(file, reason, whatToDoWhenReadOnly());
    // SQLite keeps its journal beside the store.
    if (const QString reason = whyNotWritable(QFileInfo(m_filePath).absolutePath()); !reason.isEmpty())
        return QCoreApplication::translate("Tdm1", "The store %1 cannot be written: its folder cannot be written (%2).\n\n%3")
            .arg(file, reason, whatToDoWhenReadOnly());
    return {};
}

QString Tdm1::failureMessage(const QSqlError& error) const
{
    // Extended SQLite codes carry the primary code in their low byte: 1544 (read-only directory) &
    // 0xff is 8, SQLITE_READONLY. An error without a number gives 0 and gets the plain text below.
    const int primaryCode = error.nativeErrorCode().toInt() & 0xff;
    // SQLite's own text says why; Qt's ("Unable to fetch row") adds nothing.
    if (primaryCode == SQLITE_READONLY || primaryCode == SQLITE_CANTOPEN || primaryCode == SQLITE_PERM || primaryCode == SQLITE_FULL)
        return QCoreApplication::translate("Tdm1", "The store %1 cannot be written: %2").arg(QDir::toNativeSeparators(m_filePath), error.databaseText().trimmed());
    return storeMessage(error);
}

bool Tdm1::isOpen() const
{
    return m_openError.isEmpty() && dbConn().isOpen();
}

QSqlDatabase Tdm1::dbConn() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

void Tdm1::reopen()
{
    // Opening again closes the connection first, which would end the transaction that the live
    // StoreTransaction scopes still count on.
    if (m_transactionDepth > 0)
        throw AppError(QCoreApplication::translate("Tdm1", "The store cannot be reopened inside a transaction"));
    open();
    if (!m_openError.isEmpty())
        throw AppError(m_openError);
}

void Tdm1::close()
{
    if (m_transactionDepth > 0)
        throw AppError(QCoreApplication::translate("Tdm1", "The store cannot be closed inside a transaction"));
    dbConn().close();
    m_openError = QCoreApplication::translate("Tdm1", "The database is not open");
    // Keeps ensureOpen from opening the file again while it is being replaced; open() clears the
    // flag.
    m_isClosedOnPurpose = true;
}

void Tdm1::ensureOpen() const
{
    // No retry inside a transaction: on a fresh connection the remaining statements would run
    // outside it, with the earlier ones lost.
    if (!isOpen() && !m_isClosedOnPurpose && m_transactionDepth == 0)
        const_cast<Tdm1*>(this)->open();
    if (!isOpen())
        throw AppError(m_openError.isEmpty() ? QCoreApplication::translate("Tdm1", "The database is not open") : m_openError);
}

QSqlQuery Tdm1::run(const QString& sql, const QVariantList& values, bool forwardOnly) const
{
    ensureOpen();
    const LockWaitScope wait(isWaitingForLock);
    QSqlQuery query(dbConn());
    query.setForwardOnly(forwardOnly);
    if (!query.prepare(sql))
        throw AppError(failureMessage(query.lastError()));
    // Values are bound by position, so the list must follow the order of the placeholders.
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw AppError(failureMessage(query.lastError()));
    return query;
}

QList<QSqlRecord> Tdm1::select(const QString& sql, const QVariantList& values) const
{
    // Rows are fetched after run() has returned and its own scope has ended, so a wait during
    // next() needs this outer scope to report its end.
    const LockWaitScope wait(isWaitingForLock);
    QSqlQuery query = run(sql, values);
    QList<QSqlRecord> rows;
    while (query.next())
        rows << query.record();
    // next() returns false after the last row and on an error alike; without this check a broken
    // read would pass for a short result.
    if (query.lastError().isValid())
        throw AppError(failureMessage(query.lastError()));
    return rows;
}

void Tdm1::forEachRow(const QString& sql, const QVariantList& values, const std::function<void(const QSqlQuery&)>& row) const
{
    QSqlQuery query = run(sql, values);
    while (query.next())
        row(query);
    if (query.lastError().isValid())
        throw AppError(failureMessage(query.lastError()));
}

namespace {

// Holds the connection's page cache to a few pages while it lives.
class FewCachedPages final {
public:
    FewCachedPages(sqlite3* db, bool isWanted) : m_db(isWanted ? db : nullptr)
    {
        if (!m_db)
            return;
        sqlite3_stmt* read = nullptr;
        if (sqlite3_prepare_v2(m_db, "PRAGMA cache_size", -1, &read, nullptr) == SQLITE_OK && sqlite3_step(read) == SQLITE_ROW)
            m_size = sqlite3_column_int(read, 0);
        sqlite3_finalize(read);
        // A positive cache_size counts pages and a negative one KiB: this allows 16 pages, while
        // the fallback of -2000, kept if the current size cannot be read, is about 2 MB.
        setSize(16);
    }
    ~FewCachedPages()
    {
        if (m_db)
            setSize(m_size);
    }
    Q_DISABLE_COPY_MOVE(FewCachedPages)

private:
    void setSize(int size) { sqlite3_exec(m_db, QByteArray("PRAGMA cache_size = " + QByteArray::number(size)).constData(), nullptr, nullptr, nullptr); }

    sqlite3* m_db;
    int m_size = -2000;
};

}

void Tdm1::forEachStoredRow(const QString& sql, const std::function<void(const StoreRow&)>& row, PageCache cache) const
{
    ensureOpen();
    const LockWaitScope wait(isWaitingForLock);
    sqlite3* db = *static_cast<sqlite3* const*>(dbConn().driver()->handle().data());
    const FewCachedPages fewPages(db, cache == PageCache::few);
    sqlite3_stmt* prepared = nullptr;
    const int prepareResult = sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &prepared, nullptr);
    // Takes the statement before the result is checked, so it is finalized when prepare fails
    // (null is accepted), when `row` throws and at the end. Being declared after fewPages, it is
    // gone before the cache size is restored.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, &sqlite3_finalize);
    if (prepareResult != SQLITE_OK)
        throw AppError(QString::fromUtf8(sqlite3_errmsg(db)));
    int result = SQLITE_ROW;
    // Each step replaces the current row, so a callback must copy whatever it wants to keep from
    // the StoreRow.
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW)
        row(StoreRow(statement.get()));
    if (result != SQLITE_DONE)
        throw AppError(QString::fromUtf8(sqlite3_errmsg(db)));
}

std::optional<QSqlRecord> Tdm1::selectFirst(const QString& sql, const QVariantList& values) const
{
    const LockWaitScope wait(isWaitingForLock);
    QSqlQuery query = run(sql, values);
    if (query.next())
        return query.record();
    if (query.lastError().isValid())
        throw AppError(failureMessage(query.lastError()));
    return std::nullopt;
}

QVariant Tdm1::selectValue(const QString& sql, const QVariantList& values) const
{
    const auto row = selectFirst(sql, values);
    return row ? row->value(0) : QVariant();
}

int Tdm1::execute(const QString& sql, const QVariantList& values)
{
    return run(sql, values).numRowsAffected();
}

qint64 Tdm1::insert(const QString& sql, const QVariantList& values)
{
    return run(sql, values).lastInsertId().toLongLong();
}

QSqlQuery Tdm1::openCursor(const QString& sql, const QVariantList& values) const
{
    // Without forward-only, Qt keeps the rows it has read, so the cursor can also move back.
    return run(sql, values, false);
}

StoreStatement::StoreStatement(Tdm1& store, const QString& sql) : m_store(store)
{
    m_store.ensureOpen();
    m_query = QSqlQuery(m_store.dbConn());
    if (!m_query.prepare(sql))
        throw AppError(m_store.failureMessage(m_query.lastError()));
}

int StoreStatement::execute(const QVariantList& values)
{
    const LockWaitScope wait(isWaitingForLock);
    // Binding by index overwrites the values of the previous run, position by position.
    for (qsizetype index = 0; index < values.size(); ++index)
        m_query.bindValue(int(index), values.at(index));
    if (!m_query.exec())
        throw AppError(m_store.failureMessage(m_query.lastError()));
    return m_query.numRowsAffected();
}

StoreTransaction::StoreTransaction(Tdm1& store) : m_store(store)
{
    if (m_store.m_transactionDepth == 0) {
        m_store.ensureOpen();
        const LockWaitScope wait(isWaitingForLock);
        // The write lock is taken at once: SQLite waits for a lock (the busy
        // handler) only while a transaction has read nothing yet, so a
        // deferred one that read first would fail at once against another writer.
        QSqlQuery begin(m_store.dbConn());
        if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
            throw AppError(m_store.failureMessage(begin.lastError()));
        // Clears what an earlier, rolled-back action left behind.
        m_store.m_transactionFailed = false;
    }
    // Counted last: if BEGIN throws, this scope's destructor does not run, so the depth must still
    // be unchanged.
    ++m_store.m_transactionDepth;
}

StoreTransaction::~StoreTransaction()
{
    // An uncommitted inner scope takes the depth from 2 to 1 and leaves the flag set; the outer
    // commit() then throws, and the outer destructor reaches 0 and rolls back.
    if (!m_done)
        m_store.m_transactionFailed = true;
    if (--m_store.m_transactionDepth == 0 && m_store.m_transactionFailed)
        m_store.dbConn().rollback();
}

void StoreTransaction::commit()
{
    m_done = true;
    if (m_store.m_transactionDepth > 1)
        return;
    if (m_store.m_transactionFailed) {
        m_done = false;
        throw AppError(QCoreApplication::translate("Tdm1", "The action was not completed and has been undone"));
    }
    const LockWaitScope wait(isWaitingForLock);
    // A COMMIT that fails can leave the transaction open, so the scope counts as not done and its
    // destructor rolls back.
    if (!m_store.dbConn().commit()) {
        m_done = false;
        throw AppError(m_store.failureMessage(m_store.dbConn().lastError()));
    }
}
