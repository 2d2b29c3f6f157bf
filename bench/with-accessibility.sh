#!/bin/sh
# Runs a command as under a desktop with assistive technology active: an X server, a session bus with
# an accessibility bus on it, and Qt's bridge told to stay on without a screen reader. For example:
#   bench/with-accessibility.sh build/bench/velmark_bench --benchmark_filter=BM_Edit
# Needs xvfb, dbus and at-spi2-core (Debian packages).
if [ -z "$VELMARK_A11Y_INNER" ]; then
    exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" env VELMARK_A11Y_INNER=1 QT_QPA_PLATFORM=xcb \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
sleep 1
"$@"
status=$?
kill "$launcher"
exit "$status"
