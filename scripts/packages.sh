# Sourced by the other scripts: the Debian 12 packages that they need, and how to get them.

build_packages=(
    g++ cmake ninja-build ccache pkgconf
    qt6-base-dev qt6-svg-dev libgl-dev qt6-qpa-plugins qt6-translations-l10n
    libtomlplusplus-dev libqpdf-dev libfreexl-dev libarchive-dev libfontconfig-dev
    fonts-liberation2 xdg-utils arj
)

test_packages=(
    libgtest-dev libgmock-dev clang-format clang-tidy
    python3-dbfread python3-dbf
    hunspell hunspell-hu
    poppler-utils qpdf p7zip-full libreoffice-writer
    xvfb xdotool openbox imagemagick
    libreoffice-calc
)

# A Debian that was given a root password at its installation has no sudo for its first user.
as_root() {
    if [ "$(id -u)" = 0 ]; then
        sh -c "$1"
    elif command -v sudo >/dev/null && sudo true; then
        sudo sh -c "$1"
    else
        echo "This needs the password of root."
        su - -c "$1"
    fi
}

# Give real names: a virtual package never counts as installed, and would ask for the password at every run.
install_missing() {
    local missing=() package
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    as_root "apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
}
