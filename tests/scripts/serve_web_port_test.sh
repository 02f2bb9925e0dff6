#!/usr/bin/env bash
# scripts/serve-web refuses a port it cannot serve before printing any address.
set -u
serve="$1/scripts/serve-web"
failed=0
for port in 99999 0 65536 8o80; do
  out=$("$serve" --no-build --port "$port" 2>&1)
  status=$?
  if [ "$status" != 2 ] || ! grep -q "from 1 to 65535" <<<"$out" || grep -q "http://" <<<"$out"; then
    echo "--port $port: status $status, said: $out"
    failed=1
  fi
done
exit "$failed"
