#!/bin/sh
# Whole-process timing of a start (open a page, quit) and of one link insertion on large profiles: an
# 80 MB value, 1,000,000 keys (80 MB) and 200,000 URL history keys. For example:
#   bench/profile-timing.sh build/velmark
# Each run gets a fresh copy of the profile, older than the settle time of its stamps.
set -eu
program=$(realpath "${1:-build/velmark}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
python3 - <<'PY'
with open('value80.ini', 'w') as f:
    f.write('[Editing]\nURLNumber=100\nRelativePath=0\n[Misc]\nBig=' + 'x' * (80 << 20) + '\n')
with open('keys80.ini', 'w') as f:
    f.write('[Editing]\nURLNumber=100\nRelativePath=0\n[URLs]\n')
    f.writelines(f'{i}=http://example.org/{i}\n' for i in range(100))
    f.write('[Junk]\n')
    f.writelines(f'k{i}=' + 'v' * 70 + '\n' for i in range(1_050_000))
with open('urls200k.ini', 'w') as f:
    f.write('[Editing]\nURLNumber=100\nRelativePath=0\n[URLs]\n')
    f.writelines(f'{i}=http://example.org/page/{i}\n' for i in range(200_000))
PY
: > page.htm
echo '{"steps": [{"open": "page.htm"}, {"quit": true}]}' > start.json
echo '{"steps": [{"open": "page.htm"}, {"command": 32910, "dialogs": [{"dialog": 156, "do": [["set", 1036, "http://new/one"], ["ok"]]}]}, {"quit": true, "dialogs": [{"dialog": "message", "answer": "no"}]}]}' > link.json
for profile in value80 keys80 urls200k; do
    for script in start link; do
        cp "$profile.ini" work.ini
        sleep 2.1
        begin=$(date +%s.%N)
        QT_QPA_PLATFORM=offscreen XDG_STATE_HOME="$work/state" "$program" --script "$script.json" \
            --transcript /dev/null --profile work.ini > /dev/null
        end=$(date +%s.%N)
        awk -v b="$begin" -v e="$end" -v n="$profile $script" 'BEGIN { printf "%s: %.2f s\n", n, e - b }'
    done
done
