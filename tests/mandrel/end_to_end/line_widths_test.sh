#!/bin/bash
# Every line the program writes fits a terminal of 80 columns (79 and the
# cursor), in every mode and with the values that make lines longest: a
# wire far outside a material's bands, a shop's band of long decimals,
# the bronze stock table, the working of each mode.
#
#   line_widths_test.sh mandrel
set -uo pipefail
mandrel=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'key,material,A (kpsi),m,wire from (in),wire to (in),E (Mpsi)\n%s\n%s\n' \
  'brass,a brass of a name longer than its column,100,0.123456789,0.0000123456789,0.0112345678,15.123456789' \
  'brass,a brass of a name longer than its column,100,0.123456789,0.0112345678,1.23456789,15.123456789' \
  >"$work/shop.csv"
failures=0
# check NAME INPUT ARGUMENT...: no line of either stream over 79 columns.
check() {
  local name=$1 input=$2
  shift 2
  printf '%b' "$input" | "$mandrel" "$@" >"$work/out" 2>"$work/err"
  local widest
  widest=$(cat "$work/out" "$work/err" | LC_ALL=C.UTF-8 awk '{ if (length($0) > w) w = length($0) } END { print w + 0 }')
  if ((widest > 79)); then
    echo "FAILED: $name: a line of $widest columns"
    cat "$work/out" "$work/err" | LC_ALL=C.UTF-8 awk 'length($0) > 79' | head -3
    failures=$((failures + 1))
  fi
}
check help '' --help
check version '' --version
check explained_far_outside_the_bands '' --material=mu --table -me --wire-diameter=77777
check explained_dialogue '' -e --material=music --wire-diameter=0.1 --inside-diameter=1
check explained_reverse '' -er --wire-type=0 --wire-diameter=0.04 --mandrel-diameter=0.18
check explained_trial '' -e --trial --material=music --wire-diameter=0.04 --inside-diameter=0.203 \
  --trial-diameter=0.17 --measured-diameter=0.2
check explained_joined_bands '' -e --material=music --wire-diameter=0.033 --inside-diameter=0.5
for wire in 0.004 0.04 0.25 0.5; do
  for type in music bronze; do
    check "stock_table_${type}_$wire" '' --table --stock "--wire-type=$type" "--wire-diameter=$wire"
    check "stock_table_${type}_${wire}_mm" '' -m --table --stock "--wire-type=$type" "--wire-diameter=$wire"
  done
done
check shop_materials '' --materials "--materials-file=$work/shop.csv"
check spring_over_allowable_buckling_loaded '' --spring --material=music --wire-diameter=0.04 --inside-diameter=0.203 \
  --active-coils=8 --free-length=1.5 --load=2
check spring_explained '' -e -m --spring --material=stainless --wire-diameter=12.5 --inside-diameter=1234.5 \
  --active-coils=123.5 --free-length=99999 --load=123456 --ends=plain-ground
check spring_in_millimetres '' -m --spring --wire-type=1 --wire-diameter=12.5 --inside-diameter=1234.5 \
  --active-coils=123.5 --free-length=99999 --load=123456
check shop_material_explained '' -e "--materials-file=$work/shop.csv" --material=brass --wire-diameter=0.0001 \
  --inside-diameter=0.001
check spring_load_negative_and_long '' --spring --material=music --wire-diameter=0.04 --inside-diameter=0.203 \
  --active-coils=8 --free-length=1.5 --load=-1.23456789e-300
# Refusals whose words stand alone, no value of the user's in them.
check batch_springback_without_a_material 'wire diameter,inside diameter\n0.1,1\n' --batch --springback=1.3
check batch_and_materials_both_from_standard_input '' --batch --materials-file=- --input=-
if ((failures > 0)); then
  echo "$failures failed"
  exit 1
fi
echo "every line within 79 columns"
