#!/usr/bin/env bash
# Starts and stops the cloud backend of the integration tests: a throwaway
# database cluster and the server on free ports of 127.0.0.1.
#
#   fixture.sh start STATE_DIR   start both; STATE_DIR/cloud.env then holds
#                                the address, keys and process ids
#   fixture.sh stop STATE_DIR    end both by their process ids, remove STATE_DIR
#
# It fails loudly when something is missing: the tests never skip.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
command="${1:-}"
state="${2:-}"
if [ -z "$command" ] || [ -z "$state" ]; then
  echo "usage: fixture.sh start|stop STATE_DIR" >&2
  exit 2
fi

fail() {
  echo "cloud fixture: $*" >&2
  exit 1
}

# The postgres binaries are not on PATH in Debian's package.
pg_bin() {
  local dir
  for dir in /usr/lib/postgresql/15/bin "$(command -v pg_config >/dev/null 2>&1 && pg_config --bindir || true)"; do
    if [ -n "$dir" ] && [ -x "$dir/initdb" ] && [ -x "$dir/pg_ctl" ]; then
      echo "$dir"
      return
    fi
  done
  fail "PostgreSQL 15 is not installed (run scripts/install-deps.sh)"
}

# Runs a command as the database owner: initdb and postgres refuse root.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

free_port() {
  node -e "const s=require('net').createServer();s.listen(0,'127.0.0.1',()=>{console.log(s.address().port);s.close();});"
}

start() {
  command -v node >/dev/null 2>&1 || fail "node is not installed (run scripts/install-deps.sh)"
  "$here/check-node.sh"
  [ -d "$here/node_modules/parse-server" ] || fail "the server's packages are missing (run scripts/install-deps.sh)"
  local bin
  bin="$(pg_bin)"

  # A run that was not stopped leaves its processes: end them first.
  stop
  mkdir -p "$state/logs"
  # The cluster lives in the temporary folder, which the database owner can
  # reach wherever the build tree is.
  local pgdata
  pgdata="$(mktemp -d "${TMPDIR:-/tmp}/zelmora-cloud-db-XXXXXX")"
  echo "$pgdata" >"$state/pgdata.path"
  local password
  password="$(node -e "console.log(require('crypto').randomBytes(18).toString('hex'))")"
  printf '%s\n' "$password" >"$pgdata/pgpass"
  chmod 600 "$pgdata/pgpass"
  mkdir "$pgdata/cluster"
  if [ "$(id -u)" -eq 0 ]; then
    chown -R postgres: "$pgdata"
  fi

  as_owner "$bin/initdb" -D "$pgdata/cluster" -U zelmora --pwfile="$pgdata/pgpass" --auth=scram-sha-256 \
    --no-sync --encoding=UTF8 --locale=C >"$state/logs/initdb.log" 2>&1 \
    || fail "initdb failed: $(tail -5 "$state/logs/initdb.log")"

  local pgport
  local tries=0
  while :; do
    pgport="$(free_port)"
    if as_owner "$bin/pg_ctl" -D "$pgdata/cluster" -l "$pgdata/postgres.log" -w -t 20 \
      -o "-c listen_addresses=127.0.0.1 -p $pgport -c unix_socket_directories=$pgdata/cluster -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
      start >"$state/logs/pg_ctl.log" 2>&1; then
      break
    fi
    tries=$((tries + 1))
    [ "$tries" -lt 3 ] || fail "the database did not start: $(tail -5 "$pgdata/postgres.log" 2>/dev/null)"
  done
  local pgpid
  pgpid="$(head -1 "$pgdata/cluster/postmaster.pid")"
  echo "ZELMORA_CLOUD_PG_PID=$pgpid" >"$state/cloud.env"

  PGPASSWORD="$password" "$bin/createdb" -h 127.0.0.1 -p "$pgport" -U zelmora zelmora_cloud \
    || fail "the test database could not be made"

  local port
  port="$(free_port)"
  (
    cd "$here"
    ZELMORA_CLOUD_PORT="$port" \
      ZELMORA_CLOUD_DATABASE="postgres://zelmora:$password@127.0.0.1:$pgport/zelmora_cloud" \
      ZELMORA_CLOUD_STATE="$state" \
      PARSE_SERVER_LOGS_FOLDER="$state/logs" \
      setsid node server.js </dev/null >"$state/logs/server.log" 2>&1 &
    echo $! >"$state/server.pid"
  )
  local pid
  pid="$(cat "$state/server.pid")"
  echo "ZELMORA_CLOUD_SERVER_PID=$pid" >>"$state/cloud.env"

  local waited=0
  while [ ! -f "$state/server.ready" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
      fail "the server ended while starting: $(tail -20 "$state/logs/server.log")"
    fi
    [ "$waited" -lt 300 ] || fail "the server did not start within 30 s: $(tail -20 "$state/logs/server.log")"
    sleep 0.1
    waited=$((waited + 1))
  done

  echo "ZELMORA_CLOUD_URL=$(cat "$state/server.ready")" >>"$state/cloud.env"
  node -e "
    const k = require('$here/keys.json');
    console.log('ZELMORA_CLOUD_APPLICATION_ID=' + k.applicationId);
    console.log('ZELMORA_CLOUD_REST_KEY=' + k.restKey);
    console.log('ZELMORA_CLOUD_MASTER_KEY=' + k.masterKey);
    console.log('ZELMORA_CLOUD_GUEST_PASSWORD=' + k.guestPassword);" >>"$state/cloud.env"
  echo "cloud fixture: server at $(cat "$state/server.ready") (pid $pid), database on port $pgport (pid $pgpid), in $((waited / 10)) s"
}

# Ends a process by its id with the given signal, SIGKILL after 5 s.
end_pid() {
  local pid="$1" signal="$2"
  [ -n "$pid" ] || return 0
  kill -0 "$pid" 2>/dev/null || return 0
  kill "-$signal" "$pid" 2>/dev/null || true
  local i
  for i in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
}

stop() {
  [ -d "$state" ] || return 0
  local pgdata=""
  [ -f "$state/pgdata.path" ] && pgdata="$(cat "$state/pgdata.path")"
  [ -f "$state/server.pid" ] && end_pid "$(cat "$state/server.pid")" TERM
  # SIGQUIT is the postmaster's immediate shutdown: the data is thrown away.
  if [ -n "$pgdata" ] && [ -f "$pgdata/cluster/postmaster.pid" ]; then
    end_pid "$(head -1 "$pgdata/cluster/postmaster.pid")" QUIT
  fi
  if [ -n "${ZELMORA_CLOUD_KEEP_STATE:-}" ]; then
    echo "cloud fixture: stopped, state kept in $state and $pgdata"
    return 0
  fi
  case "$pgdata" in
    */zelmora-cloud-db-*) rm -rf "$pgdata" ;;
  esac
  rm -rf "$state"
  echo "cloud fixture: stopped"
}

case "$command" in
  start) start ;;
  stop) stop ;;
  *) fail "unknown command $command" ;;
esac
