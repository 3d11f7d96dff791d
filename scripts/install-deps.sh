#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs, only those that are missing,
# then fetches the icon set the build renders the pictograms from.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-serialport-dev qt6-svg-dev qt6-5compat-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-qpa-plugins qt6-translations-l10n
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window
  liblua5.1-0-dev libb2-dev libsodium-dev libarchive-dev zlib1g-dev libxkbcommon-dev libgl1-mesa-dri
  fonts-dejavu-core fonts-noto-color-emoji mosquitto mosquitto-clients python3-pyftpdlib openssl socat
  xvfb xauth x11-apps imagemagick poppler-utils libreoffice-writer-nogui
  xz-utils zstd bzip2 e2fsprogs
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# npm fetches the icon set; any npm on PATH will do, Debian's otherwise.
if ! command -v npm >/dev/null 2>&1; then
  missing+=(npm)
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
if [ ${#missing[@]} -eq 0 ]; then
  echo "All packages are installed."
else
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Material Design Icons, pinned by version and integrity. It lands outside the
# source tree, in the folder the build looks in (cmake/Icons.cmake):
# $HAVREL_DEPS_DIR, or $XDG_CACHE_HOME/havrel, or ~/.cache/havrel.
MDI_VERSION=7.4.47
MDI_INTEGRITY='sha512-WQ2gDll12T9WD34fdRFgQVgO8bag3gavrAgJ0frN4phlwdJARpE6gO1YvLEMJR0KKgoc+/Ea/A0Pp11I00xBvw=='
deps_dir="${HAVREL_DEPS_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/havrel}"
mdi_dir="$deps_dir/mdi-svg-$MDI_VERSION"
if [ -f "$mdi_dir/.complete" ]; then
  echo "Icon set @mdi/svg $MDI_VERSION is in $mdi_dir."
else
  echo "Fetching @mdi/svg $MDI_VERSION into $mdi_dir"
  mkdir -p "$deps_dir"
  work="$(mktemp -d "$deps_dir/.mdi-XXXXXX")"
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && npm pack "@mdi/svg@$MDI_VERSION" --silent >/dev/null)
  tarball="$work/mdi-svg-$MDI_VERSION.tgz"
  actual="sha512-$(openssl dgst -sha512 -binary "$tarball" | base64 -w0)"
  if [ "$actual" != "$MDI_INTEGRITY" ]; then
    echo "error: @mdi/svg $MDI_VERSION does not match its pinned integrity ($actual)" >&2
    exit 1
  fi
  tar -xzf "$tarball" -C "$work"
  if [ ! -f "$work/package/LICENSE" ] || [ ! -d "$work/package/svg" ]; then
    echo "error: @mdi/svg $MDI_VERSION has no svg folder or licence" >&2
    exit 1
  fi
  touch "$work/package/.complete"
  rm -rf "$mdi_dir"
  mv "$work/package" "$mdi_dir"
fi
