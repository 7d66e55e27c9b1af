# Cross-builds the libraries of the Windows program from Debian's sources. That takes minutes, so every clone shares
# the results, and a library is built again only when its recipe or Debian's version of it changes.
libraries_dir=$HOME/.cache/quelmar-client/windows-libraries
mingw=x86_64-w64-mingw32
mingw_toolchain=$PWD/cmake/mingw.cmake
build_jobs=${QM_JOBS:-$(nproc)}
# One section for each function lets the linker leave out what is never called.
library_flags="-O2 -DNDEBUG -ffunction-sections"

cmake_library() {
  cmake -S . -B cross -G Ninja --toolchain "$mingw_toolchain" --install-prefix "$libraries_dir" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_{C,CXX}_FLAGS_RELEASE="$library_flags" -DCMAKE_CXX_STANDARD=20 \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF "$@"
  ninja -C cross -j "$build_jobs" install
}

build_fmtlib() {
  cmake_library -DFMT_{DOC,TEST}=OFF
}

build_utf8proc() {
  cmake_library
}

build_googletest() {
  cmake_library
}

build_re2() {
  # Debian's source comes without the generated Unicode tables.
  make REBUILD_TABLES=1 re2/{perl_groups,unicode_casefold,unicode_groups}.cc
  cmake_library -DRE2_BUILD_TESTING=OFF
}

build_brotli() {
  # Only the decoder is needed, which the project's own build cannot make alone.
  "$mingw-gcc-posix" $library_flags -Ic/include -c c/common/*.c c/dec/*.c
  "$mingw-ar" rcs "$libraries_dir/lib/libbrotlidec.a" ./*.o
  cp -r c/include/brotli "$libraries_dir/include"
}

build_libzip() {
  cmake_library -DBUILD_{TOOLS,REGRESS,EXAMPLES,DOC}=OFF \
    -DENABLE_{BZIP2,LZMA,ZSTD,OPENSSL,GNUTLS,MBEDTLS,WINDOWS_CRYPTO}=OFF
}

build_openssl() {
  # It loads no settings and no plug-ins: it would look for them in folders that any user of the machine can make.
  CC=gcc-posix ./Configure mingw64 --cross-compile-prefix="$mingw-" --prefix="$libraries_dir" --libdir=lib \
    --openssldir="/Program Files/Common Files/SSL" $library_flags \
    no-{autoload-config,dso,engine,module,shared,tests,ui-console} \
    no-{aria,bf,camellia,cast,cmp,cms,comp,ct,dtls,ec2m,idea,legacy,md4,mdc2,rc2,rc4,rmd160,seed} \
    no-{siv,sm2,sm3,sm4,srp,srtp,ts,whirlpool}
  make -j "$build_jobs" build_libs
  make install_dev
}

build_curl() {
  cmake_library -DBUILD_CURL_EXE=OFF -DHTTP_ONLY=ON -DENABLE_MANUAL=OFF -DENABLE_UNICODE=ON -DCURL_USE_OPENSSL=ON \
    -DCURL_CA_{BUNDLE,PATH}=none -DCURL_USE_{LIBPSL,LIBSSH2}=OFF -DUSE_LIBIDN2=OFF \
    -DCURL_DISABLE_{OPENSSL_AUTO_LOAD_CONFIG,NETRC,ALTSVC,HSTS,DOH}=ON
}

# apt with source lists of its own, made from the machine's binary ones, which stay as they are.
source_apt() {
  apt-get -q -o Dir::Etc::SourceList="$work_dir/sources.list" -o Dir::Etc::SourceParts=- \
    -o Dir::State::Lists="$work_dir/lists" -o Dir::Cache="$work_dir/cache" -o APT::Sandbox::User="$(id -un)" "$@"
}

fetch_source_lists() {
  [ ! -d "$work_dir/lists" ] || return 0
  mkdir -p "$work_dir"/{lists/partial,cache}
  apt-get indextargets --no-release-info --format 'deb-src $(REPO_URI) $(RELEASE) main' 'Identifier: Packages' \
    'Component: main' | grep -E " $codename(-[a-z]+)? main" | sort -u >"$work_dir/sources.list"
  source_apt update
}

fetch_and_build() {
  local name=$1
  fetch_source_lists
  mkdir "$work_dir/$name"
  cd "$work_dir/$name"
  # A mirror may list a security update whose source it does not have.
  source_apt source "$name" || source_apt source "$name/$codename"
  cd ./*/
  "build_$name"
}

# usage: install_library SOURCE_PACKAGE INSTALLED_PACKAGE
install_library() {
  local stamp=$libraries_dir/$1.built log=$libraries_dir/$1.log wanted
  wanted=$({ declare -f "build_$1" && dpkg-query -W "$2" "gcc-mingw-w64-x86-64-posix"; } | sha256sum)
  [ "$wanted" != "$(cat "$stamp" 2>/dev/null)" ] || return 0
  say "Building $1 for Windows (log: $log)"
  # As a job, because a command that is tested with || would run on after its first error.
  fetch_and_build "$1" >"$log" 2>&1 &
  wait $! || { tail -n 40 "$log" >&2 && exit 1; }
  echo "$wanted" >"$stamp"
}

install_windows_libraries() (
  mkdir -p "$libraries_dir"/{include,lib}
  exec 9>"$libraries_dir/lock"
  flock 9
  work_dir=$(mktemp -d)
  trap 'rm -rf "$work_dir"' EXIT
  codename=$(source /etc/os-release && echo "$VERSION_CODENAME")

  # These are headers alone. /usr/include itself must stay out of the cross-compiler's sight.
  ln -sfn /usr/include/{boost,nlohmann} "$libraries_dir/include"
  install_library fmtlib libfmt-dev
  install_library utf8proc libutf8proc-dev
  install_library brotli libbrotli-dev
  install_library re2 libre2-dev
  install_library libzip libzip-dev
  install_library googletest libgtest-dev
  install_library openssl libssl-dev
  install_library curl libcurl4-openssl-dev
)
