#!/bin/sh
# Doxygen input filter for the public headers. The headers explain themselves
# in plain // comments; this turns them into documentation comments:
#   * the banner at the top of a header documents the file and, with the
#     subsystem's group, the class the header is named after;
#   * a comment block directly above a declaration documents it;
#   * a comment after a member on the same line documents that member;
#   * comments above a blank line or a preprocessor line stay plain.
# Characters that Doxygen would take as commands or HTML are escaped outside
# `code` spans.
exec awk -v path="$1" '
function escape(s,    out, parts, k, i) {
  k = split(s, parts, "`")
  out = ""
  for (i = 1; i <= k; i++) {
    if (i % 2 == 1) {
      gsub(/\\/, "\\\\", parts[i])
      gsub(/[@<>&#%$]/, "\\\\&", parts[i])
    }
    out = out (i > 1 ? "`" : "") parts[i]
  }
  return out
}
function text(line) { sub(/^[ \t]*\/\/ ?/, "", line); return escape(line) }
function flush_plain(   i) { for (i = 1; i <= n; i++) print buf[i]; n = 0 }
function flush_doc(indent,   i) { for (i = 1; i <= n; i++) print indent "/// " text(buf[i]); n = 0 }
BEGIN {
  group = path; sub(/\/[^\/]*$/, "", group); sub(/.*\//, "", group)
  base = path; sub(/.*\//, "", base); sub(/\.h$/, "", base)
  if (group == "ziVuruv") group = ""  # the umbrella header belongs to no subsystem
  inBanner = 1; nb = 0; n = 0; tmpl = ""
}
inBanner && /^\/\// {
  if ($0 !~ /Copyright/ && $0 !~ /^\/\/ -----/ && $0 !~ ("^// " base "\\.h$")) banner[++nb] = text($0)
  next
}
inBanner {
  inBanner = 0
  print "/** \\file"
  if (group != "") print " * \\ingroup " group
  for (i = 1; i <= nb; i++) print " * " banner[i]
  print " */"
}
/^[ \t]*\/\/([^\/]|$)/ { buf[++n] = $0; next }
/^template[ \t]*</ && $0 !~ /;[ \t]*$/ { tmpl = $0; next }
/^(class|struct)[ \t]/ && $0 !~ /;[ \t]*$/ {
  name = $0
  sub(/[:{].*$/, "", name)
  gsub(/(class|struct|[A-Z_]+_API|final)[ \t]+/, "", name)
  gsub(/[ \t]/, "", name)
  print "/**"
  if (name == base) for (i = 1; i <= nb; i++) print " * " banner[i]
  for (i = 1; i <= n; i++) print " * " text(buf[i])
  n = 0
  if (group != "") print " * \\ingroup " group
  print " */"
  if (tmpl != "") { print tmpl; tmpl = "" }
  print
  next
}
{
  if (tmpl != "") { if (n > 0) flush_doc(""); print tmpl; tmpl = "" }
  if (n > 0) {
    if ($0 ~ /^[ \t]*$/ || $0 ~ /^[ \t]*#/) flush_plain()
    else { match(buf[1], /^[ \t]*/); flush_doc(substr(buf[1], 1, RLENGTH)) }
  }
  line = $0
  if (line !~ /^[ \t]*#/ && match(line, /[;,{][ \t]+\/\/ /)) {
    line = substr(line, 1, RSTART) " ///< " escape(substr(line, RSTART + RLENGTH))
  }
  print line
}
END { flush_plain() }
' "$1"
