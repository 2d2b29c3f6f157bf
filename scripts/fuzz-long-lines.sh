#!/bin/sh
# A longer run of the random edits, searches and keys on pages with long lines than the suite's:
#   scripts/fuzz-long-lines.sh [build folder] [steps] [first seed] [last seed]
set -eu
build=${1:-build}
steps=${2:-20000}
seed=${3:-1}
last=${4:-20}
while [ "$seed" -le "$last" ]; do
    echo "seed $seed, $steps steps"
    VELMARK_FUZZ_SEED=$seed VELMARK_FUZZ_STEPS=$steps QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
        "$build/tests/velmark_tests" --gtest_filter='SoftBreaksViewTest.EditsSearchesAndKeysMatchTheTextUnsplit'
    seed=$((seed + 1))
done
