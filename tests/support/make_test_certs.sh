#!/usr/bin/env bash
# Makes the throw-away TLS material the tests use: a test CA, a good localhost server
# certificate and three that a client must refuse (expired, wrong host, self-signed).
# Nothing here is secret; it is regenerated into the build tree and never committed.
# Usage: make_test_certs.sh OUTDIR
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 OUTDIR" >&2
  exit 2
fi
out=$1
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

newkey() {
  openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$1" 2>/dev/null
}

# Extensions of a server certificate; the SAN is what hostname checks look at.
leaf_ext() {
  cat <<EXT
[leaf]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature, keyEncipherment
extendedKeyUsage = serverAuth
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
subjectAltName = $1
EXT
}

# The CA.
newkey "$work/ca.key"
openssl req -x509 -new -key "$work/ca.key" -sha256 -days 3650 \
  -subj "/O=Portal Test/CN=Portal Test CA" \
  -addext "basicConstraints=critical,CA:TRUE" \
  -addext "keyUsage=critical,keyCertSign,cRLSign" \
  -addext "subjectKeyIdentifier=hash" \
  -out "$work/ca.pem"

# sign NAME CN SAN: a CA-signed certificate valid from now on.
sign() {
  newkey "$work/$1.key"
  openssl req -new -key "$work/$1.key" -subj "/O=Portal Test/CN=$2" -out "$work/$1.csr"
  leaf_ext "$3" > "$work/$1.ext"
  openssl x509 -req -in "$work/$1.csr" -CA "$work/ca.pem" -CAkey "$work/ca.key" \
    -CAcreateserial -sha256 -days 3650 -extfile "$work/$1.ext" -extensions leaf \
    -out "$work/$1.pem" 2>/dev/null
}

sign server localhost "DNS:localhost, IP:127.0.0.1"
sign wronghost wrong.invalid "DNS:wrong.invalid"

# The expired one needs explicit past dates, which only 'openssl ca' takes on OpenSSL 3.0.
mkdir -p "$work/ca-db"
: > "$work/ca-db/index.txt"
echo 1000 > "$work/ca-db/serial"
cat > "$work/ca.cnf" <<CNF
[ca]
default_ca = test_ca
[test_ca]
dir = $work/ca-db
database = \$dir/index.txt
serial = \$dir/serial
new_certs_dir = \$dir
certificate = $work/ca.pem
private_key = $work/ca.key
default_md = sha256
policy = any
unique_subject = no
[any]
organizationName = optional
commonName = supplied
$(leaf_ext "DNS:localhost, IP:127.0.0.1")
CNF
newkey "$work/expired.key"
openssl req -new -key "$work/expired.key" -subj "/O=Portal Test/CN=localhost" -out "$work/expired.csr"
openssl ca -batch -notext -config "$work/ca.cnf" -extensions leaf \
  -startdate 20200101000000Z -enddate 20210101000000Z \
  -in "$work/expired.csr" -out "$work/expired.pem" 2>/dev/null

# Self-signed: right host, but no CA vouches for it.
newkey "$work/selfsigned.key"
openssl req -x509 -new -key "$work/selfsigned.key" -sha256 -days 3650 \
  -subj "/O=Portal Test/CN=localhost" \
  -addext "subjectAltName=DNS:localhost,IP:127.0.0.1" \
  -out "$work/selfsigned.pem"

for name in ca server expired wronghost selfsigned; do
  cp "$work/$name.pem" "$work/$name.key" "$out/"
done
# Written last: its presence means the set is complete.
date -u +%Y-%m-%dT%H:%M:%SZ > "$out/complete.stamp"
