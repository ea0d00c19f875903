# A heredoc ends each line with CR LF, the last too; noeol leaves the last one off.
# Its lines are taken as they stand: blanks, comments and quotes included.
file Labels/sub/two.txt <<END
first "line"
  # not a comment

last
END
expect file.Labels/sub/two.txt = "first \"line\"\r\n  # not a comment\r\n\r\nlast\r\n"
file one.txt <<EOT noeol
only line
EOT
expect file.one.txt = "only line"
file two-noeol.txt <<EOT noeol
a
b
EOT
expect file.two-noeol.txt = "a\r\nb"
file empty.txt <<END
END
expect file.empty.txt = ""
file blank.txt <<END

END
expect file.blank.txt = "\r\n"
