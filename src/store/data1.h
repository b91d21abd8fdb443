#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <optional>

class StoreRow;

// The data module: owns the one connection `dbConn` to myworkouts.mdb in the
// program folder for the whole run. The file is never created: a missing or
// unreadable file leaves the module closed with the store's error text. While
// it is not open (and not closed on purpose), every operation first tries to
// open it again and fails with that attempt's text, so a store that another
// process held locked at start-up works once the lock is gone.
//
// A store locked by another process is waited for up to `lockTimeout`; the
// lock observer hears when such a wait begins and ends (the windows show the
// busy cursor meanwhile).
//
// Every operation takes its values as bound parameters; SQL text is never
// built from data. Failures throw AppError with the store's own message
// (naming the file when it cannot be written).
class Tdm1 final {
public:
    static inline const QString fileName = QStringLiteral("myworkouts.mdb");
    static inline std::chrono::milliseconds lockTimeout{5000};
    static void setLockObserver(std::function<void(bool isWaiting)> observer);

    // Opens `folder`/myworkouts.mdb and becomes the program's current module.
    explicit Tdm1(const QString& folder);
    ~Tdm1();
    Q_DISABLE_COPY_MOVE(Tdm1)

    // The module created last and still alive; throws when there is none.
    static Tdm1& current();

    bool isOpen() const;
    const QString& openError() const { return m_openError; }
    const QString& filePath() const { return m_filePath; }
    // Empty when this user can write the store and its folder; otherwise
    // what to tell the user at start: the file, why, and what to do.
    QString writeProblem() const;
    QSqlDatabase dbConn() const;
    // Closes the connection and opens it again.
    void reopen();
    // Closes the connection so the file can be replaced; reopen() opens it again.
    void close();

    QList<QSqlRecord> select(const QString& sql, const QVariantList& values = {}) const;
    // Hands each row to `row` as it is read, without copying it into a
    // record: for long listings.
    void forEachRow(const QString& sql, const QVariantList& values, const std::function<void(const QSqlQuery&)>& row) const;
    // Hands each row of a select to `row` straight from SQLite, its texts
    // as the store's own UTF-8 without a copy: for reading a whole table at
    // the store's own speed (Qt converts every value of every row).
    // With `PageCache::few` the read keeps only a few pages cached (letting
    // go of those cached before): for a scan over a whole table, whose pages
    // would otherwise stay in memory for the rest of the run.
    enum class PageCache { asIs, few };
    void forEachStoredRow(const QString& sql, const std::function<void(const StoreRow&)>& row,
                          PageCache cache = PageCache::asIs) const;
    std::optional<QSqlRecord> selectFirst(const QString& sql, const QVariantList& values = {}) const;
    // The first column of the first row; an invalid QVariant when there is no row.
    QVariant selectValue(const QString& sql, const QVariantList& values = {}) const;
    // Runs an insert, update or delete; returns the number of rows it touched.
    int execute(const QString& sql, const QVariantList& values = {});
    // Runs an insert; returns the key the store gave the new row.
    qint64 insert(const QString& sql, const QVariantList& values = {});
    // Runs a select and hands over its open cursor, which can move to any
    // row: for a model that fetches rows only as a view needs them.
    QSqlQuery openCursor(const QString& sql, const QVariantList& values = {}) const;

private:
    friend class StoreTransaction;
    friend class StoreStatement;

    void open();
    // Opens a store that is not open, unless it was closed on purpose; throws
    // the attempt's error when it stays closed.
    void ensureOpen() const;
    QSqlQuery run(const QString& sql, const QVariantList& values, bool forwardOnly = true) const;
    // The store's text; a write refused for the file's or folder's
    // permissions, or for a full disk, names the file, as the start's warning did.
    QString failureMessage(const QSqlError& error) const;

    QString m_connectionName;
    QString m_filePath;
    QString m_openError;
    bool m_isClosedOnPurpose = false;
    int m_transactionDepth = 0;
    bool m_transactionFailed = false;
};

// One user action's writes: they commit together or not at all. Scopes nest;
// only the outermost one talks to the store, and an inner scope left without
// commit() makes the whole action roll back.
class StoreTransaction final {
public:
    explicit StoreTransaction(Tdm1& store);
    ~StoreTransaction();
    Q_DISABLE_COPY_MOVE(StoreTransaction)

    void commit();

private:
    Tdm1& m_store;
    bool m_done = false;
};

// One insert, update or delete run over and over, prepared once: for the
// many rows of one action (Qt prepares a statement anew for every execute()).
class StoreStatement final {
public:
    StoreStatement(Tdm1& store, const QString& sql);
    Q_DISABLE_COPY_MOVE(StoreStatement)

    // Runs it with `values`; returns the number of rows it touched.
    int execute(const QVariantList& values);

private:
    Tdm1& m_store;
    QSqlQuery m_query;
};

// Dates live in the store as ISO text, YYYY-MM-DD.
inline QString storeDate(QDate day)
{
    return day.toString(Qt::ISODate);
}

// The day of a stored date, or of a stored time ('YYYY-MM-DD HH:MM:SS').
inline QDate storedDay(const QString& stored)
{
    return QDate::fromString(stored.left(10), Qt::ISODate);
}
