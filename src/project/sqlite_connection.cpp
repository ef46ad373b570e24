/*
 * Wraps the SQLite C API: SqliteConnection owns one database handle, and SqliteStatement owns one
 * prepared statement that reports errors through the connection it was made from. Database
 * failures go through throwError, which turns the handle's last error into a DatabaseError; plain
 * file failures go through throwSystemError. snapshot uses both, copying a database either with
 * file calls or with SQLite's backup, depending on its journal mode.
 */
#include "project/sqlite_connection.h"

#include <QFile>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

namespace {

// Closes the descriptor when it leaves scope, so every throw in copyFileBytes still releases both
// files; copying is deleted so that each descriptor is closed only once.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : FFd(fd) {}
    ~FileDescriptor() {
        if (FFd >= 0)
            ::close(FFd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return FFd; }

private:
    int FFd;
};

[[noreturn]] void throwSystemError(const QString& path) {
    // A full disk maps to SQLITE_FULL and every other error to SQLITE_IOERR, so callers can treat
    // file failures and database failures alike.
    const int code = errno == ENOSPC ? SQLITE_FULL : SQLITE_IOERR;
    throw DatabaseError(QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))),
                        code, code);
}

// Copies the bytes of source to a new file target, in the kernel where the file systems let it.
void copyFileBytes(const QString& source, const QString& target) {
    const FileDescriptor in(::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        throwSystemError(source);
    // O_EXCL makes the open fail when target already exists, so an existing file is never
    // overwritten.
    const FileDescriptor out(
        ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (out.get() < 0)
        throwSystemError(target);
    for (;;) {
        // With null offsets, both descriptors' file positions advance, so the read/write fallback
        // below continues from wherever the kernel copy stopped; each call asks for up to 16 MiB.
        const ssize_t copied = ::copy_file_range(in.get(), nullptr, out.get(), nullptr, 1 << 24, 0);
        if (copied == 0)
            return;
        if (copied > 0)
            continue;
        // These errors mean the kernel cannot copy between these two files, so the loop falls
        // through to plain reads and writes; any other error is a real failure.
        if (errno != EXDEV && errno != ENOSYS && errno != EOPNOTSUPP && errno != EINVAL)
            throwSystemError(target);
        break;
    }
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t read = ::read(in.get(), buffer.data(), buffer.size());
        if (read == 0)
            return;
        if (read < 0)
            throwSystemError(source);
        // write may store fewer bytes than asked, so it repeats until the whole chunk that was
        // read has been written.
        for (ssize_t written = 0; written < read;) {
            const ssize_t part = ::write(out.get(), buffer.data() + written, std::size_t(read - written));
            if (part < 0)
                throwSystemError(target);
            written += part;
        }
    }
}

} // namespace

SqliteConnection::~SqliteConnection() {
    close();
}

void SqliteConnection::open(const QString& path, Mode mode) {
    close();
    QByteArray name = path.toUtf8();
    int flags = SQLITE_OPEN_FULLMUTEX;
    switch (mode) {
    case Mode::ReadWriteCreate:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    case Mode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case Mode::ReadOnlyImmutable:
        // Immutable: no locks, no journal played back, so a file is read exactly as it lies.
        flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        // The path is percent-encoded except for slashes so it survives as a URI: /a b.db becomes
        // file:/a%20b.db?immutable=1.
        name = QByteArray("file:") + QUrl::toPercentEncoding(path, "/") + "?immutable=1";
        break;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    // SQLite may return a handle even when opening fails, so the handle is read for the message
    // and then closed; a null handle means memory ran out.
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        const int extended = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close(db);
        throw DatabaseError(message, rc, extended);
    }
    FDb = db;
    FPath = path;
    sqlite3_extended_result_codes(FDb, 1);
    // Double-quoted strings that name no identifier are read as literals, which the double-quoted
    // text from TSQLField needs.
    sqlite3_db_config(FDb, SQLITE_DBCONFIG_DQS_DML, 1, nullptr);
    sqlite3_db_config(FDb, SQLITE_DBCONFIG_DQS_DDL, 1, nullptr);
    sqlite3_busy_timeout(FDb, 2000);
    try {
        execute(QStringLiteral("PRAGMA cell_size_check=ON"));
        if (mode != Mode::ReadOnlyImmutable)
            execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
    } catch (const DatabaseError&) {
        close();
        throw;
    }
}

void SqliteConnection::snapshot(const QString& source, const QString& target) {
    SqliteConnection from;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(source.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX, nullptr);
    from.FDb = db;
    from.FPath = source;
    if (rc != SQLITE_OK)
        from.throwError();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    // With a rollback journal the whole database is its one file, which no writer changes while a
    // read transaction holds it (a journal left by a crash is played back as the transaction starts):
    // its bytes are copied as they lie, in a fraction of the time a page-by-page copy takes.
    from.execute(QStringLiteral("BEGIN"));
    // BEGIN is deferred, so this first read is what takes the read lock; the transaction is never
    // committed and ends when from is closed.
    from.execute(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    SqliteStatement mode = from.prepare(QStringLiteral("PRAGMA journal_mode"));
    if (mode.step() && mode.columnText(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
        copyFileBytes(source, target);
        return;
    }
    SqliteConnection to;
    to.open(target, Mode::ReadWriteCreate);
    // Every snapshot is a scratch copy (a working copy, an export's or a command's private copy):
    // a crash loses it whatever is done, so the copy skips the journal and the waits for the disk.
    to.execute(QStringLiteral("PRAGMA journal_mode=OFF"));
    to.execute(QStringLiteral("PRAGMA synchronous=OFF"));
    sqlite3_backup* backup = sqlite3_backup_init(to.FDb, "main", from.FDb, "main");
    if (!backup)
        to.throwError();
    // A step count of -1 copies all pages in one step while the read lock is held; its result goes
    // unchecked because sqlite3_backup_finish reports any error the step had.
    sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK)
        to.throwError();
    to.execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
}

void SqliteConnection::close() {
    if (FDb) {
        sqlite3_close_v2(FDb);
        FDb = nullptr;
    }
    FPath.clear();
}

void SqliteConnection::throwError() const {
    if (!FDb)
        throw DatabaseError(QStringLiteral("no database is connected"), SQLITE_MISUSE, SQLITE_MISUSE);
    // The primary code is the low byte of the extended code: SQLITE_IOERR_READ (266) masks to
    // SQLITE_IOERR (10).
    throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(FDb)), sqlite3_errcode(FDb) & 0xff,
                        sqlite3_extended_errcode(FDb));
}

void SqliteConnection::execute(const QString& sql, const SqlParams& params) {
    SqliteStatement statement = prepare(sql);
    statement.bindAll(params);
    while (statement.step()) {
    }
}

void SqliteConnection::run(const QString& sql, const std::vector<QVariant>& values) {
    SqliteStatement statement = prepare(sql);
    statement.bindValues(values);
    while (statement.step()) {
    }
}

bool SqliteConnection::tryExecute(const QString& sql, const SqlParams& params) noexcept {
    try {
        execute(sql, params);
        return true;
    } catch (...) {
        return false;
    }
}

SqliteStatement SqliteConnection::prepare(const QString& sql) {
    return SqliteStatement(*this, sql);
}

qint64 SqliteConnection::lastInsertRowId() const {
    return FDb ? sqlite3_last_insert_rowid(FDb) : 0;
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, const QString& sql) : FConnection(connection) {
    if (!connection.handle())
        connection.throwError();
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    // Only the first statement in sql is compiled; tail points past it and is ignored.
    if (sqlite3_prepare_v2(connection.handle(), text.constData(), static_cast<int>(text.size()), &FStatement,
                           &tail) != SQLITE_OK)
        connection.throwError();
    // Text holding only whitespace or comments compiles to a null statement without an error, so
    // this turns it into one.
    if (!FStatement)
        throw DatabaseError(QStringLiteral("empty statement: ") + sql, SQLITE_MISUSE, SQLITE_MISUSE);
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(FStatement);
}

// The moved-from statement is left null, and finalizing null does nothing, so only the new object
// finalizes the statement.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : FConnection(other.FConnection), FStatement(std::exchange(other.FStatement, nullptr)) {}

void SqliteStatement::bind(const QString& name, const QVariant& value) {
    // The name must include its prefix, as in :id; SQLite returns 0 for a name it does not know.
    const int index = sqlite3_bind_parameter_index(FStatement, name.toUtf8().constData());
    if (index == 0)
        throw DatabaseError(QStringLiteral("unknown parameter: ") + name, SQLITE_RANGE, SQLITE_RANGE);
    bindAt(index, value);
}

void SqliteStatement::bindValues(const std::vector<QVariant>& values) {
    // sqlite3_bind_parameter_count gives the highest parameter index, so with ?1 and ?3 it expects
    // three values.
    if (static_cast<int>(values.size()) != sqlite3_bind_parameter_count(FStatement))
        throw DatabaseError(QStringLiteral("wrong number of values for: ") +
                                QString::fromUtf8(sqlite3_sql(FStatement)),
                            SQLITE_RANGE, SQLITE_RANGE);
    for (size_t i = 0; i < values.size(); ++i)
        bindAt(static_cast<int>(i) + 1, values[i]);
}

void SqliteStatement::bindAt(int index, const QVariant& value) {
    int rc = SQLITE_OK;
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        rc = sqlite3_bind_null(FStatement, index);
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Bool:
        // A bool binds as 1 or 0; every type not listed, double included, takes the default branch
        // and binds as text.
        rc = sqlite3_bind_int64(FStatement, index, value.toLongLong());
        break;
    default: {
        const QByteArray text = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because text is destroyed
        // at the end of this block.
        rc = sqlite3_bind_text(FStatement, index, text.constData(), static_cast<int>(text.size()),
                               SQLITE_TRANSIENT);
    }
    }
    if (rc != SQLITE_OK)
        FConnection.throwError();
}

void SqliteStatement::bindAll(const SqlParams& params) {
    for (const auto& [name, value] : params)
        bind(name, value);
}

bool SqliteStatement::step() {
    const int rc = sqlite3_step(FStatement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    FConnection.throwError();
}

void SqliteStatement::reset() {
    sqlite3_reset(FStatement);
}

int SqliteStatement::columnCount() const {
    return sqlite3_column_count(FStatement);
}

int SqliteStatement::columnInt(int index) const {
    return sqlite3_column_int(FStatement, index);
}

QString SqliteStatement::columnText(int index) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(FStatement, index));
    // sqlite3_column_bytes is read after sqlite3_column_text so the length matches the UTF-8 text
    // the pointer refers to.
    return QString::fromUtf8(text, sqlite3_column_bytes(FStatement, index));
}

QString SqliteStatement::columnName(int index) const {
    return QString::fromUtf8(sqlite3_column_name(FStatement, index));
}

QVariant SqliteStatement::columnValue(int index) const {
    switch (sqlite3_column_type(FStatement, index)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(FStatement, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(FStatement, index));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(FStatement, index));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(FStatement, index)));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(FStatement, index));
        return QVariant(QByteArray(data, sqlite3_column_bytes(FStatement, index)));
    }
    default:
        return {};
    }
}
