#include "project/sqlite_connection.h"

#include <QUrl>
#include <sqlite3.h>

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
        name = QByteArray("file:") + QUrl::toPercentEncoding(path, "/") + "?immutable=1";
        break;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        const int extended = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close(db);
        throw DatabaseError(message, rc, extended);
    }
    FDb = db;
    FPath = path;
    sqlite3_extended_result_codes(FDb, 1);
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
    SqliteConnection to;
    to.open(target, Mode::ReadWriteCreate);
    // Every snapshot is a scratch copy (a working copy, an export's or a command's private copy):
    // a crash loses it whatever is done, so the copy skips the journal and the waits for the disk.
    to.execute(QStringLiteral("PRAGMA journal_mode=OFF"));
    to.execute(QStringLiteral("PRAGMA synchronous=OFF"));
    sqlite3_backup* backup = sqlite3_backup_init(to.FDb, "main", from.FDb, "main");
    if (!backup)
        to.throwError();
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
    if (sqlite3_prepare_v2(connection.handle(), text.constData(), static_cast<int>(text.size()), &FStatement,
                           &tail) != SQLITE_OK)
        connection.throwError();
    if (!FStatement)
        throw DatabaseError(QStringLiteral("empty statement: ") + sql, SQLITE_MISUSE, SQLITE_MISUSE);
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(FStatement);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : FConnection(other.FConnection), FStatement(std::exchange(other.FStatement, nullptr)) {}

void SqliteStatement::bind(const QString& name, const QVariant& value) {
    const int index = sqlite3_bind_parameter_index(FStatement, name.toUtf8().constData());
    if (index == 0)
        throw DatabaseError(QStringLiteral("unknown parameter: ") + name, SQLITE_RANGE, SQLITE_RANGE);
    bindAt(index, value);
}

void SqliteStatement::bindValues(const std::vector<QVariant>& values) {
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
        rc = sqlite3_bind_int64(FStatement, index, value.toLongLong());
        break;
    default: {
        const QByteArray text = value.toString().toUtf8();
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
