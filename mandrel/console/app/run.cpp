/*
 * Carries a run from the arguments to an exit status. Refusals, help, version and the materials
 * list are settled in run itself; a real run goes on to load the materials file, find the material
 * and hand over to the batch or a single mode. That order matters: a key can be looked up among
 * the shop's materials only once their file is read.
 */
#include "app/run.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "command_line/command_line.hpp"
#include "command_line/refusals.hpp"
#include "command_line/usage.hpp"
#include "modes/batch/batch.hpp"
#include "modes/dialogue.hpp"
#include "modes/reverse.hpp"
#include "modes/table.hpp"
#include "text/materials_file.hpp"
#include "text/quoted_text.hpp"
#include "words/materials_list.hpp"
#include "words/note_lines.hpp"
#include "words/result_lines.hpp"
#include "words/texts.hpp"

namespace mandrel {

namespace {

constexpr int wrong_argument_status = 2;

// Kept with the program rather than on the stack: some 9 KiB.
ShopMaterials shop_materials;

// What the help and the version wrote must have arrived, as for a run.
int delivered() { return output_delivered() ? EXIT_SUCCESS : EXIT_FAILURE; }

// "mandrel: 'shop.csv':3: A is not a number: 'x'".
void report_materials_refusal(const char* path, const MaterialsRefusal& refusal) {
  say_about_file(path, refusal.line, refusal.message);
}

// The shop's materials, when the command line names a file of them.
bool read_shop_materials(const CommandLine& line, ShopMaterials& shop) {
  if (line.materials_file == nullptr) {
    return true;
  }
  // Standard input can be read through only once, so "-" for the materials clashes with a batch
  // that takes its rows from there. Listing the materials reads no rows, so there "-" stays
  // allowed.
  if (std::strcmp(line.materials_file, "-") == 0 && line.request == Request::run && line.batch &&
      batch_reads_standard_input(line)) {
    say("mandrel: the materials file and the batch's rows cannot both be standard input\n");
    return false;
  }
  const MaterialsRefusal refusal = read_materials_file(line.materials_file, shop);
  if (refusal.refused) {
    report_materials_refusal(line.materials_file, refusal);
    return false;
  }
  return true;
}

int run_mode(CommandLine& line, const ShopMaterials* shop) {
  if (!take_given_material(line, shop)) {
    return wrong_argument_status;
  }
  // Tested before the mode, since a batch may be combined with the reverse: going by line.mode
  // first would run a single reverse and leave the rows unread.
  if (line.batch) {
    return run_batch(line, line.given, shop);
  }
  return run_spring_mode(line);
}

}  // namespace

bool take_given_material(CommandLine& line, const ShopMaterials* shop) {
  find_given_material(line, shop);
  // find_given_material returns nothing; a key it cannot settle shows only in the request having
  // become wrong_argument.
  if (line.request == Request::wrong_argument) {
    report_refusal(line);
    return false;
  }
  return true;
}

int run_spring_mode(const CommandLine& line) {
  switch (line.mode) {
    case Mode::table:
      return run_table(line, line.given);
    case Mode::reverse:
      return run_reverse(line, line.given);
    case Mode::dialogue:
      break;
  }
  return run_dialogue(line, line.given);
}

int run(int argc, const char* const* argv) {
  CommandLine line = read_command_line(argc, argv);
  ShopMaterials& shop = shop_materials;
  switch (line.request) {
    case Request::wrong_argument:
      report_refusal(line);
      return wrong_argument_status;
    case Request::help:
      // Answered before the materials file is opened, so an unreadable file named beside --help
      // cannot keep the usage from being shown.
      write_usage();
      return delivered();
    case Request::version:
      write_version();
      return delivered();
    case Request::materials:
      if (!read_shop_materials(line, shop)) {
        return wrong_argument_status;
      }
      write_materials(line.materials_file == nullptr ? nullptr : &shop);
      return delivered();
    case Request::run:
      break;
  }
  if (!read_shop_materials(line, shop)) {
    return wrong_argument_status;
  }
  // Null, rather than a shop left unfilled, tells the lookup and the batch that no file was named.
  return run_mode(line, line.materials_file == nullptr ? nullptr : &shop);
}

}  // namespace mandrel
