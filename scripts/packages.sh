# Sourced by the other scripts: the Debian 12 packages that they need, and how to get them.

build_packages=(
    g++ cmake ninja-build ccache pkgconf
    qt6-base-dev libqt6svg6-dev libgl-dev qt6-qpa-plugins qt6-translations-l10n
    libtomlplusplus-dev libqpdf-dev libfreexl-dev libarchive-dev
    fonts-liberation2 xdg-utils
)

test_packages=(
    libgtest-dev libgmock-dev clang-format
    python3-dbfread python3-dbf
    hunspell hunspell-hu
    poppler-utils qpdf libreoffice-writer
    xvfb xdotool
    libreoffice-calc
)

install_missing() {
    local missing=() package
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
