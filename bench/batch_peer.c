/* The peer of a batch: the same springs and the same chart, as a C
   program writes it plainly. fgets a line, split it at its commas, strtod
   the wire and the inside diameter, the music-wire line in the same order
   of operations as mandrel's, and printf("%.17g") of the result. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(void) {
  char line[4096];
  if (fgets(line, sizeof line, stdin) == NULL) {
    return 2;
  }
  line[strcspn(line, "\r\n")] = '\0';
  printf("%s,mandrel diameter (in)\n", line);
  while (fgets(line, sizeof line, stdin) != NULL) {
    line[strcspn(line, "\r\n")] = '\0';
    char* fields[8];
    int count = 0;
    char* at = line;
    fields[count++] = at;
    while (count < 8 && (at = strchr(at, ',')) != NULL) {
      *at++ = '\0';
      fields[count++] = at;
    }
    if (count < 2) {
      continue;
    }
    const double wire = strtod(fields[0], NULL);
    const double inside = strtod(fields[1], NULL);
    const double mean = inside + wire;
    const double ratio = 0.980364 + (-0.012436 * mean) / wire;
    printf("%s,%s,%.17g\n", fields[0], fields[1], ratio * mean - wire);
  }
  return 0;
}
