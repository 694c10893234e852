// The PostgreSQL client functions the back end calls, each forwarding to libpq's own, which is loaded
// the first time a postgresql:// back end connects; the SQLite back end and every start before it
// never load it. Without the library a connection fails as an unreachable server does.
#include <libpq-fe.h>

#include "platform/LazyLibrary.h"

namespace {

platform::LazyLibrary& Libpq() {
  static platform::LazyLibrary library("libpq.so.5");
  return library;
}

char kNoLibpq[] = "the PostgreSQL client library (libpq.so.5) is not installed";

void Nothing() {}

}  // namespace

TEASHOP_LAZY_CALL(Libpq(), PGconn*, PQconnectdb, (const char* conninfo), (conninfo), nullptr)
TEASHOP_LAZY_CALL(Libpq(), ConnStatusType, PQstatus, (const PGconn* conn), (conn), CONNECTION_BAD)
TEASHOP_LAZY_CALL(Libpq(), char*, PQerrorMessage, (const PGconn* conn), (conn), kNoLibpq)
TEASHOP_LAZY_CALL(Libpq(), void, PQfinish, (PGconn * conn), (conn), Nothing())
TEASHOP_LAZY_CALL(Libpq(), PGresult*, PQexec, (PGconn * conn, const char* query), (conn, query), nullptr)
TEASHOP_LAZY_CALL(Libpq(), PGresult*, PQprepare,
                  (PGconn * conn, const char* stmtName, const char* query, int nParams, const Oid* paramTypes),
                  (conn, stmtName, query, nParams, paramTypes), nullptr)
TEASHOP_LAZY_CALL(Libpq(), PGresult*, PQexecPrepared,
                  (PGconn * conn, const char* stmtName, int nParams, const char* const* paramValues,
                   const int* paramLengths, const int* paramFormats, int resultFormat),
                  (conn, stmtName, nParams, paramValues, paramLengths, paramFormats, resultFormat), nullptr)
TEASHOP_LAZY_CALL(Libpq(), ExecStatusType, PQresultStatus, (const PGresult* res), (res), PGRES_FATAL_ERROR)
TEASHOP_LAZY_CALL(Libpq(), char*, PQresultErrorMessage, (const PGresult* res), (res), kNoLibpq)
TEASHOP_LAZY_CALL(Libpq(), void, PQclear, (PGresult * res), (res), Nothing())
TEASHOP_LAZY_CALL(Libpq(), int, PQntuples, (const PGresult* res), (res), 0)
TEASHOP_LAZY_CALL(Libpq(), char*, PQgetvalue, (const PGresult* res, int row, int column), (res, row, column),
                  kNoLibpq + sizeof kNoLibpq - 1)
TEASHOP_LAZY_CALL(Libpq(), char*, PQcmdTuples, (PGresult * res), (res), kNoLibpq + sizeof kNoLibpq - 1)
