#!/bin/bash
# scripts/fuzz.sh on a machine that has clang++ but lacks one of the other
# packages it needs, which it cannot install (dpkg and apt-get are stand-ins
# here): it names the missing package, passes outside CI and fails under CI.
set -uo pipefail
radice=$(realpath -- "$(dirname -- "$0")/../..")
finti=$(mktemp -d)
trap 'rm -rf "$finti"' EXIT
errori=0
sbaglio() { echo "FAILED: $*" >&2; errori=1; }

for manca in libclang-rt-dev ninja-build; do
    cat >"$finti/dpkg-query" <<FINE
#!/bin/sh
# The last argument is the package asked for.
for p; do :; done
[ "\$p" = "$manca" ] && exit 1
echo "install ok installed"
FINE
    printf '#!/bin/sh\necho "apt-get: no network here" >&2\nexit 100\n' >"$finti/apt-get"
    chmod +x "$finti/dpkg-query" "$finti/apt-get"
    for ci in "" true; do
        uscita=$(env -u SUDO_USER CI="$ci" PATH="$finti:$PATH" "$radice/scripts/fuzz.sh" 2>&1 >/dev/null)
        esito=$?
        atteso=0
        [[ "$ci" == true ]] && atteso=1
        [[ $esito -eq $atteso ]] || sbaglio "$manca missing, CI='$ci': exit $esito, expected $atteso: $uscita"
        grep -q "$manca" <<<"$uscita" || sbaglio "$manca missing, CI='$ci': the package is not named: $uscita"
        grep -q "the fuzz targets were not run" <<<"$uscita" || sbaglio "$manca missing, CI='$ci': no word that nothing ran: $uscita"
        grep -q "clang++ is not available" <<<"$uscita" && sbaglio "$manca missing, CI='$ci': blames clang++: $uscita"
    done
done
[[ $errori -eq 0 ]] && echo "fuzz.sh names what is missing and fails under CI"
exit $errori
