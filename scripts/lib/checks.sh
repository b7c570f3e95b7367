# Runs checks side by side and adds up their results. A check is a command that runs in a scratch
# folder of its own; its output is shown only if it fails.

time_limit=${TIME_LIMIT:-300}

mkdir -p "$root/build"
results=$(mktemp -d "$root/build/checks.XXXXXX")
trap 'rm -rf "$results"' EXIT
touch "$results/tally"

limited() {
  timeout --verbose --kill-after=5 "$time_limit" "$@"
}

# count_cases LOG PATTERN: the number in that line of GoogleTest's summary, if there is one.
count_cases() {
  sed -nE "s/^\[ *$2 *\] ([0-9]+) tests?[ .].*/\1/p" "$1" | tail -n 1
}

# longest_tests LOG: the three cases that took longest, by what GoogleTest told of each.
longest_tests() {
  sed -nE 's/^\[ +OK +\] ([^ ]+) \(([0-9]+) ms\).*/\2 \1/p' "$1" | sort -rn | head -n 3 |
    awk '{ printf "%s%s (%d s)", (NR > 1 ? ", " : ""), $2, $1 / 1000 }'
}

# A test program counts as its cases; any other check, or a program that crashed, counts as one.
# A check that passes in more than half its time limit is told as slow, with its longest cases.
run_check() {
  local name=$1 scratch status=0 ran passed skipped failed started seconds longest
  shift
  scratch=$(mktemp -d "$results/XXXXXX")
  started=$EPOCHSECONDS
  (cd "$scratch" && "$@") </dev/null &>"$scratch.log" || status=$?
  seconds=$((EPOCHSECONDS - started))

  ran=$(count_cases "$scratch.log" '=+')
  passed=$(count_cases "$scratch.log" PASSED)
  skipped=$(count_cases "$scratch.log" SKIPPED)
  failed=$((ran - passed - skipped))
  ((status == 0 || failed > 0)) || failed=1
  passed=${passed:-$((status == 0))}

  {
    flock 9
    echo "$passed $failed" >&9
    if ((failed)); then
      cat "$scratch.log"
      echo "FAIL  $name ($seconds s)"
    elif ((seconds * 2 > time_limit)); then
      longest=$(longest_tests "$scratch.log")
      echo "slow  $name ($seconds s of its limit of $time_limit s)${longest:+; longest: $longest}"
    else
      echo "ok    $name ($seconds s)"
    fi
  } 9>>"$results/tally"
}

# check NAME COMMAND...: starts the check as soon as a processor is free.
check() {
  while (($(jobs -pr | wc -l) >= jobs)); do
    wait -n || true
  done
  run_check "$@" &
}

# Waits for the checks, prints the total, and fails if any did.
finish_checks() {
  wait
  awk '{ passed += $1; failed += $2 }
       END { printf "%d passed, %d failed\n", passed, failed; exit failed > 0 }' "$results/tally"
}
