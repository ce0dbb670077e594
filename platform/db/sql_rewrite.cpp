// The statement rewriter works on the tokens of the text and copies the text
// between them unchanged, so that what SQLite reads is the program's
// statement with three kinds of change: a table name becomes its attached
// file's table, a quoted value becomes "?" with its value bound, and a select
// over one table without ORDER BY gets the order of the table's key. Quoted
// values are read by the column they meet: the columns of an INSERT's list,
// of UPDATE ... SET, and a column compared with the value (= <> < > <= >=,
// IS, BETWEEN, IN). Every other quoted value (LIKE patterns among them) is
// bound as text.
#include "sql_rewrite.h"

#include <sqlite3.h>

#include <map>
#include <optional>
#include <utility>

#include "errors.h"
#include "sql_lexer.h"
#include "sql_literal.h"

namespace db {

namespace {

// Words that end a table name in a FROM list and so are never its alias.
const char* const kClauseWords[] = {
    "WHERE",  "GROUP",  "ORDER",   "LIMIT",     "OFFSET",  "JOIN",      "INNER",
    "LEFT",   "RIGHT",  "FULL",    "CROSS",     "NATURAL", "OUTER",     "ON",
    "USING",  "UNION",  "EXCEPT",  "INTERSECT", "HAVING",  "WINDOW",    "SET",
    "VALUES", "SELECT", "DEFAULT", "INDEXED",   "NOT",     "RETURNING", "AS"};

bool isClauseWord(const Token& t) {
    for (const char* word : kClauseWords)
        if (t.is(word))
            return true;
    return false;
}

bool isComparison(const Token& t) {
    for (const char* op : {"=", "<>", "!=", "<", ">", "<=", ">="})
        if (t.isSymbol(op))
            return true;
    return false;
}

QString quoteIdent(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

struct TableRef {
    int token = 0;  // the name token
    QString written;
    QString alias;
    std::shared_ptr<const TableSchema> schema;
};

class Rewriter {
  public:
    Rewriter(const QString& text, const TableResolver& resolve)
        : text_(text), resolve_(resolve), tokens_(tokenizeSql(text)) {}

    void run(RewrittenStatement* out) {
        findStatementEnd();
        refuseUnsupportedTokens();
        out->kind = statementKind();
        measureDepths();
        for (int i = 0; i < n_; ++i)
            findTables(i);
        if (out->kind != StatementKind::Select && !refs_.empty())
            out->target = refs_.front().schema;
        if (out->kind == StatementKind::Insert)
            readInsertValues();
        if (out->kind == StatementKind::Update)
            readUpdateValues();
        for (int i = 0; i < n_; ++i)
            readComparedValues(i);
        KeyOrder order;
        if (out->kind == StatementKind::Select)
            order = keyOrder();
        out->sql = writeText(order.walked, order.at, out);
        if (!order.sorted.isEmpty()) {
            out->sortedSql = writeText(order.sorted, order.at, nullptr);
            out->keyIndex = order.index;
        }
    }

  private:
    const Token& tok(int i) const {
        static const Token none;
        return i >= 0 && i < n_ ? tokens_[size_t(i)] : none;
    }

    [[noreturn]] void fail(const QString& what) const {
        throw EDatabaseError(what + QStringLiteral(": ") + text_.trimmed());
    }

    // The statement ends at a ';' or at the end of the text; anything after
    // the ';' is a second statement and is refused.
    void findStatementEnd() {
        n_ = 0;
        while (tokens_[size_t(n_)].kind != TokenKind::End &&
               tokens_[size_t(n_)].kind != TokenKind::Semicolon)
            ++n_;
        for (size_t i = size_t(n_); i < tokens_.size(); ++i)
            if (tokens_[i].kind != TokenKind::End && tokens_[i].kind != TokenKind::Semicolon)
                fail(QStringLiteral("Only one statement can be run at a time; nothing was run"));
        if (n_ == 0)
            throw EDatabaseError(QStringLiteral("No SQL statement given"));
    }

    // Comments would hide tokens from this rewriter that SQLite reads (or
    // the reverse), and parameters would shift the bound values.
    void refuseUnsupportedTokens() const {
        for (int i = 0; i < n_; ++i) {
            const Token& t = tok(i);
            if (t.kind == TokenKind::Parameter)
                fail(QStringLiteral("Parameters are not supported in a statement"));
            const Token& next = tok(i + 1);
            const bool touching = next.offset == t.offset + t.length;
            if (touching && ((t.isSymbol("-") && next.isSymbol("-")) ||
                             (t.isSymbol("/") && next.isSymbol("*"))))
                fail(QStringLiteral("Comments are not allowed in a statement"));
        }
    }

    StatementKind statementKind() const {
        const Token& first = tok(0);
        if (first.is("SELECT"))
            return StatementKind::Select;
        if (first.is("INSERT") || first.is("REPLACE"))
            return StatementKind::Insert;
        if (first.is("UPDATE"))
            return StatementKind::Update;
        if (first.is("DELETE"))
            return StatementKind::Delete;
        fail(QStringLiteral("Only SELECT, INSERT, UPDATE and DELETE statements can be run"));
    }

    void measureDepths() {
        depth_.assign(size_t(n_) + 1, 0);
        int d = 0;
        for (int i = 0; i < n_; ++i) {
            if (tok(i).kind == TokenKind::RParen)
                --d;
            depth_[size_t(i)] = d;
            if (tok(i).kind == TokenKind::LParen)
                ++d;
        }
        depth_[size_t(n_)] = 0;
    }
    int depth(int i) const { return i >= 0 && i <= n_ ? depth_[size_t(i)] : 0; }

    // The ')' that closes the '(' at i (n_ when there is none).
    int closingParen(int i) const {
        for (int j = i + 1; j < n_; ++j)
            if (tok(j).kind == TokenKind::RParen && depth(j) == depth(i))
                return j;
        return n_;
    }

    // The items between the '(' at i and its ')', split at their commas,
    // each as [first, last) token positions.
    std::vector<std::pair<int, int>> listItems(int i) const {
        std::vector<std::pair<int, int>> items;
        const int close = closingParen(i);
        int start = i + 1;
        for (int j = i + 1; j <= close; ++j) {
            if (j == close || (tok(j).kind == TokenKind::Comma && depth(j) == depth(i) + 1)) {
                items.emplace_back(start, j);
                start = j + 1;
            }
        }
        return items;
    }

    // ------------------------------------------------------------ tables

    void findTables(int i) {
        const Token& t = tok(i);
        if (t.is("FROM")) {
            if (tok(i - 1).is("DISTINCT"))
                return;  // IS [NOT] DISTINCT FROM
            readTableList(i + 1, true, true);
        } else if (t.is("JOIN")) {
            readTableList(i + 1, false, true);
        } else if (t.is("INTO")) {
            readTableList(i + 1, false, false);
        } else if (t.is("UPDATE") && i == 0) {
            readTableList(tok(1).is("OR") ? 3 : 1, false, false);
        }
    }

    // Reads a table (or subquery) with its alias at j, and, in a list, the
    // ones after it. Sources of the outer select are counted.
    void readTableList(int j, bool list, bool sources) {
        for (;;) {
            int k = j;
            std::optional<TableRef> ref;
            if (tok(j).kind == TokenKind::LParen) {
                k = closingParen(j) + 1;  // a subquery: its own FROM is read on its own
            } else if (tok(j).kind == TokenKind::Identifier && !isClauseWord(tok(j))) {
                QString name = tok(j).value;
                k = j + 1;
                if (tok(k).kind == TokenKind::Dot) {
                    // The file name itself (Jual.DB) names its table too.
                    if (!tok(k + 1).is("DB"))
                        fail(QStringLiteral("A table name cannot be qualified"));
                    name += QLatin1Char('.') + tok(k + 1).value;
                    replacements_[k] = QString();
                    replacements_[k + 1] = QString();
                    k += 2;
                }
                ref = TableRef{j, name, QString(), resolve_(name)};
                replacements_[j] = ref->schema->qualifiedName();
            } else {
                return;  // not a table; SQLite reports what is wrong
            }
            QString alias;
            if (tok(k).is("AS") && tok(k + 1).kind == TokenKind::Identifier) {
                alias = tok(k + 1).value;
                k += 2;
            } else if (tok(k).kind == TokenKind::Identifier && !isClauseWord(tok(k))) {
                alias = tok(k).value;
                k += 1;
            }
            if (sources && depth(j) == 0)
                ++topLevelSources_;
            if (ref) {
                ref->alias = alias;
                refs_.push_back(*ref);
            }
            if (!list || tok(k).kind != TokenKind::Comma)
                return;
            j = k + 1;
        }
    }

    // The column that a name (maybe qualified by a table or its alias)
    // stands for, looked up in the tables of the statement.
    std::optional<ColumnInfo> column(const QString& qualifier, const QString& name) const {
        for (const TableRef& ref : refs_) {
            if (!qualifier.isEmpty()) {
                const bool named =
                    ref.alias.isEmpty()
                        ? qualifier.compare(ref.written, Qt::CaseInsensitive) == 0 ||
                              qualifier.compare(ref.schema->tableName, Qt::CaseInsensitive) == 0
                        : qualifier.compare(ref.alias, Qt::CaseInsensitive) == 0;
                if (!named)
                    continue;
            }
            const int c = ref.schema->columnIndex(name);
            if (c >= 0)
                return ref.schema->columns[size_t(c)];
        }
        return std::nullopt;
    }

    std::optional<ColumnInfo> columnEndingAt(int i) const {
        if (tok(i).kind != TokenKind::Identifier)
            return std::nullopt;
        if (tok(i - 1).kind == TokenKind::Dot && tok(i - 2).kind == TokenKind::Identifier)
            return column(tok(i - 2).value, tok(i).value);
        return column(QString(), tok(i).value);
    }

    std::optional<ColumnInfo> columnStartingAt(int i) const {
        if (tok(i).kind != TokenKind::Identifier)
            return std::nullopt;
        if (tok(i + 1).kind == TokenKind::Dot && tok(i + 2).kind == TokenKind::Identifier)
            return column(tok(i).value, tok(i + 2).value);
        if (tok(i + 1).kind == TokenKind::LParen)
            return std::nullopt;  // a function
        return column(QString(), tok(i).value);
    }

    // ------------------------------------------------------------ values

    void bindAs(int i, const std::optional<ColumnInfo>& c, LiteralUse use) {
        if (!c || tok(i).kind != TokenKind::String || values_.count(i))
            return;
        values_[i] = literalForColumn(tok(i).value, *c, use);
    }

    // INSERT INTO t [(columns)] VALUES (...), (...): each quoted value is
    // written into the column at its place.
    void readInsertValues() {
        if (refs_.empty())
            return;
        const TableRef& target = refs_.front();
        const TableSchema& schema = *target.schema;
        int k = target.token + 1;
        std::vector<std::optional<ColumnInfo>> columns;
        if (tok(k).kind == TokenKind::LParen) {
            for (auto [first, last] : listItems(k)) {
                const int c = last - first == 1 ? schema.columnIndex(tok(first).value) : -1;
                columns.push_back(c >= 0 ? std::optional(schema.columns[size_t(c)]) : std::nullopt);
            }
            k = closingParen(k) + 1;
        } else {
            for (const ColumnInfo& c : schema.columns)
                columns.emplace_back(c);
        }
        while (k < n_ && !(tok(k).is("VALUES") && depth(k) == depth(target.token))) {
            if (tok(k).is("SELECT"))
                return;
            ++k;
        }
        int row = k + 1;
        while (tok(row).kind == TokenKind::LParen) {
            const auto items = listItems(row);
            for (size_t m = 0; m < items.size() && m < columns.size(); ++m)
                if (items[m].second - items[m].first == 1)
                    bindAs(items[m].first, columns[m], LiteralUse::Store);
            row = closingParen(row) + 1;
            if (tok(row).kind != TokenKind::Comma)
                break;
            ++row;
        }
    }

    // UPDATE t SET a = 'x', b = 'y' WHERE ...: each quoted value assigned
    // alone is written into its column.
    void readUpdateValues() {
        if (refs_.empty())
            return;
        const TableSchema& schema = *refs_.front().schema;
        int j = refs_.front().token + 1;
        while (j < n_ && !(tok(j).is("SET") && depth(j) == 0))
            ++j;
        ++j;
        while (j < n_ && tok(j).kind == TokenKind::Identifier && tok(j + 1).isSymbol("=")) {
            const int c = schema.columnIndex(tok(j).value);
            int end = j + 2;
            while (end < n_ &&
                   !(depth(end) == 0 && (tok(end).kind == TokenKind::Comma ||
                                         isClauseWord(tok(end)) || tok(end).is("FROM"))))
                ++end;
            if (c >= 0 && end - (j + 2) == 1)
                bindAs(j + 2, schema.columns[size_t(c)], LiteralUse::Store);
            if (tok(end).kind != TokenKind::Comma)
                return;
            j = end + 1;
        }
    }

    // A quoted value compared with a column.
    void readComparedValues(int i) {
        const Token& t = tok(i);
        if (isComparison(t)) {
            if (tok(i + 1).kind == TokenKind::String)
                bindAs(i + 1, columnEndingAt(i - 1), LiteralUse::Compare);
            else if (tok(i - 1).kind == TokenKind::String)
                bindAs(i - 1, columnStartingAt(i + 1), LiteralUse::Compare);
        } else if (t.is("IS")) {
            const int v = tok(i + 1).is("NOT") ? i + 2 : i + 1;
            bindAs(v, columnEndingAt(i - 1), LiteralUse::Compare);
        } else if (t.is("BETWEEN")) {
            const auto c = columnEndingAt(tok(i - 1).is("NOT") ? i - 2 : i - 1);
            bindAs(i + 1, c, LiteralUse::Compare);
            for (int a = i + 1; a < n_; ++a) {
                if (tok(a).is("AND") && depth(a) == depth(i)) {
                    bindAs(a + 1, c, LiteralUse::Compare);
                    break;
                }
            }
        } else if (t.is("IN") && tok(i + 1).kind == TokenKind::LParen && !tok(i + 2).is("SELECT")) {
            const auto c = columnEndingAt(tok(i - 1).is("NOT") ? i - 2 : i - 1);
            for (auto [first, last] : listItems(i + 1))
                if (last - first == 1)
                    bindAs(first, c, LiteralUse::Compare);
        }
    }

    // ------------------------------------------------------------ order

    // The ORDER BY that a select over one table without its own order gets:
    // the table's key, then the order the rows were added, written twice.
    // As the key's columns are, SQLite may walk the key's index to read the
    // rows in that order, with a look-up of each row; with a unary + on each
    // column it cannot, and reads the rows that match and sorts them. Both
    // give the rows in the same order (a + keeps the column's collation).
    // The sorted form is only offered where a condition may leave rows out
    // and no LIMIT ends a walk early.
    struct KeyOrder {
        QString walked;
        QString sorted;  // empty when there is nothing to choose
        QString index;   // the key's index, which the walk reads
        int at = 0;      // the token it goes before (before a LIMIT)
    };
    KeyOrder keyOrder() const {
        KeyOrder order;
        order.at = n_;
        if (topLevelSources_ != 1 || refs_.empty() || depth(refs_.front().token) != 0)
            return order;
        bool condition = false;
        for (int i = 0; i < n_; ++i) {
            if (depth(i) != 0)
                continue;
            const Token& t = tok(i);
            if (t.is("ORDER") || t.is("GROUP") || t.is("DISTINCT") || t.is("UNION") ||
                t.is("INTERSECT") || t.is("EXCEPT"))
                return order;
            if (t.is("WHERE"))
                condition = true;
            if (t.is("LIMIT") && order.at == n_)
                order.at = i;
        }
        const TableRef& ref = refs_.front();
        const QString table =
            ref.alias.isEmpty() ? ref.schema->qualifiedName() : quoteIdent(ref.alias);
        QStringList walked;
        QStringList sorted;
        const IndexInfo& key = ref.schema->primaryKey;
        for (int i = 0; i < key.columns.size(); ++i) {
            const QString column = table + QLatin1Char('.') + quoteIdent(key.columns[i]) +
                                   (i < int(key.noCase.size()) && key.noCase[size_t(i)]
                                        ? QStringLiteral(" COLLATE NOCASE")
                                        : QString());
            walked << column;
            sorted << QLatin1Char('+') + column;
        }
        const QString rowid = table + QStringLiteral(".rowid");
        walked << rowid;
        sorted << rowid;
        const QString head = QStringLiteral(" ORDER BY ");
        order.walked = head + walked.join(QStringLiteral(", ")) + QLatin1Char(' ');
        if (condition && order.at == n_ && !key.columns.isEmpty() && !key.name.isEmpty()) {
            order.sorted = head + sorted.join(QStringLiteral(", ")) + QLatin1Char(' ');
            order.index = key.name;
        }
        return order;
    }

    // ------------------------------------------------------------ text

    // The text for SQLite with the order given; the bound values are added
    // to *out when it is given.
    QString writeText(const QString& order, int orderAt, RewrittenStatement* out) const {
        QString sql;
        int pos = 0;
        for (int i = 0; i < n_; ++i) {
            const Token& t = tok(i);
            sql += QStringView(text_).mid(pos, t.offset - pos);
            if (i == orderAt)
                sql += order;
            if (t.kind == TokenKind::String) {
                sql += QStringLiteral(" ? ");
                if (out) {
                    auto v = values_.find(i);
                    out->values << (v != values_.end() ? v->second : QVariant(t.value));
                }
            } else if (auto r = replacements_.find(i); r != replacements_.end()) {
                sql += QLatin1Char(' ') + r->second + QLatin1Char(' ');
            } else {
                sql += t.text;
            }
            pos = t.offset + t.length;
        }
        if (orderAt == n_)
            sql += order;
        return sql.trimmed();
    }

    const QString text_;
    const TableResolver& resolve_;
    std::vector<Token> tokens_;
    int n_ = 0;  // tokens of the statement, without a closing ';'
    std::vector<int> depth_;
    std::vector<TableRef> refs_;
    int topLevelSources_ = 0;  // tables and subqueries after the outer FROM
    std::map<int, QString> replacements_;
    std::map<int, QVariant> values_;
};

}  // namespace

void rewriteStatement(const QString& text, const TableResolver& resolve, RewrittenStatement* out) {
    *out = RewrittenStatement();
    Rewriter(text, resolve).run(out);
}

void chooseKeyOrder(Database& database, RewrittenStatement* statement) {
    if (statement->sortedSql.isEmpty())
        return;
    const QString sortedSql = std::exchange(statement->sortedSql, QString());
    std::map<QString, bool>& known = database.keyOrderPlans();
    if (auto plan = known.find(statement->sql); plan != known.end()) {
        if (plan->second)
            statement->sql = sortedSql;
        return;
    }
    sqlite3* db = database.handle();
    // A statement SQLite cannot prepare keeps its text: preparing it to run
    // fails the same way and reports it.
    const QByteArray sql = (QStringLiteral("EXPLAIN QUERY PLAN ") + statement->sql).toUtf8();
    sqlite3_stmt* plan = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &plan, nullptr) != SQLITE_OK ||
        !plan) {
        sqlite3_finalize(plan);
        return;
    }
    // The values are bound as they will be to run it: a LIKE pattern that
    // starts with plain characters lets SQLite search the index.
    for (int i = 0; i < statement->values.size(); ++i) {
        const QVariant& value = statement->values[i];
        if (!value.isValid()) {
            sqlite3_bind_null(plan, i + 1);
        } else if (value.typeId() == QMetaType::Double) {
            sqlite3_bind_double(plan, i + 1, value.toDouble());
        } else if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
            sqlite3_bind_int64(plan, i + 1, value.toLongLong());
        } else {
            const QByteArray text = value.toString().toUtf8();
            sqlite3_bind_text(plan, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
    }
    // Rows of the plan: id, parent, (unused), detail. A loop of the outer
    // select has the parent 0; "SCAN t USING INDEX i" reads every entry of i
    // (a search says SEARCH, an index that holds every column read says
    // COVERING INDEX).
    const QString walk = QStringLiteral(" USING INDEX ") + statement->keyIndex;
    bool walks = false;
    int rc;
    while ((rc = sqlite3_step(plan)) == SQLITE_ROW) {
        const QString detail =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)),
                              sqlite3_column_bytes(plan, 3));
        if (sqlite3_column_int64(plan, 1) == 0 && detail.startsWith(QLatin1String("SCAN ")) &&
            detail.endsWith(walk))
            walks = true;
    }
    const bool valuesMatter = sqlite3_stmt_status(plan, SQLITE_STMTSTATUS_REPREPARE, 0) > 0;
    sqlite3_finalize(plan);
    if (rc != SQLITE_DONE)
        return;
    if (!valuesMatter) {
        // A program runs a handful of statement texts; a bound keeps
        // generated texts from piling up.
        if (known.size() >= 256)
            known.clear();
        known[statement->sql] = walks;
    }
    if (walks)
        statement->sql = sortedSql;
}

}  // namespace db
