// Times js-beautify on each script of a JSON array, one call a script, as a host that formats them one by one would.
const fs = require('fs');
const { js_beautify: beautify } = require('js-beautify');

const [source, result] = process.argv.slice(2);
const scripts = JSON.parse(fs.readFileSync(source, 'utf8'));
let best = Infinity;
for (let run = 0; run < 3; ++run) {
    const start = process.hrtime.bigint();
    for (const script of scripts) beautify(script, { indent_size: 4 });
    best = Math.min(best, Number(process.hrtime.bigint() - start) / 1e9);
}
fs.writeFileSync(result, `${best}\n`);
