// The coach's cloud functions of the test backend. Each call is recorded,
// keyed by its anonymous token, so that a test reads back what arrived; a
// test can script which calls of its token fail.
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

function requireMaster(request) {
  if (!request.master) {
    throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'master key required');
  }
}

function tokenOf(request) {
  const token = request.params.anonymousToken;
  if (typeof token !== 'string' || token.length === 0) {
    throw new Parse.Error(Parse.Error.INVALID_VALUE, 'anonymousToken required');
  }
  return token;
}

// Files of one token; the token never becomes part of a path.
function fileOf(token, kind) {
  const key = crypto.createHash('sha256').update(token).digest('hex').slice(0, 24);
  return path.join(process.env.ZELMORA_CLOUD_STATE, `coach-${key}.${kind}`);
}

function readLines(file) {
  if (!fs.existsSync(file)) {
    return [];
  }
  return fs
    .readFileSync(file, 'utf8')
    .split('\n')
    .filter((line) => line.length > 0)
    .map((line) => JSON.parse(line));
}

// Records the call; a call whose number (1, 2, ... for the token) the test
// scripted to fail is recorded as failed and answered with an error.
function record(request, name) {
  const token = tokenOf(request);
  const calls = fileOf(token, 'calls.jsonl');
  const number = readLines(calls).length + 1;
  const script = fileOf(token, 'script.json');
  const fail = fs.existsSync(script) ? JSON.parse(fs.readFileSync(script, 'utf8')).fail || [] : [];
  const failed = fail.includes(number);
  fs.appendFileSync(calls, JSON.stringify({ function: name, number, failed, params: request.params }) + '\n');
  if (failed) {
    throw new Parse.Error(Parse.Error.SCRIPT_FAILED, `scripted failure of call ${number}`);
  }
}

Parse.Cloud.define('saveAnonymousActivity', (request) => {
  record(request, 'saveAnonymousActivity');
  return { saved: true };
});

Parse.Cloud.define('deleteAnonymousActivity', (request) => {
  record(request, 'deleteAnonymousActivity');
  return { deleted: true };
});

// The calls that arrived for a token, oldest first.
Parse.Cloud.define('testAnonymousCalls', (request) => {
  requireMaster(request);
  return readLines(fileOf(tokenOf(request), 'calls.jsonl'));
});

// {anonymousToken, fail: [call numbers]}: those calls of the token fail.
Parse.Cloud.define('testScriptAnonymousCalls', (request) => {
  requireMaster(request);
  const fail = Array.isArray(request.params.fail) ? request.params.fail : [];
  fs.writeFileSync(fileOf(tokenOf(request), 'script.json'), JSON.stringify({ fail }));
  return { fail };
});

// Coaching reports. A test scripts, per token, the answer of
// startCoachingInsight ("start": the result object) and the answers of the
// polls of the report it queues ("polls": one result object per poll, the
// last repeated). Unscripted, a report is queued and complete at the first poll.
function reportFile(reportId) {
  const key = crypto.createHash('sha256').update(String(reportId)).digest('hex').slice(0, 24);
  return path.join(process.env.ZELMORA_CLOUD_STATE, `coach-report-${key}.json`);
}

function appendCall(token, name, params) {
  const calls = fileOf(token, 'calls.jsonl');
  const number = readLines(calls).length + 1;
  fs.appendFileSync(calls, JSON.stringify({ function: name, number, failed: false, params }) + '\n');
}

Parse.Cloud.define('testScriptCoachInsight', (request) => {
  requireMaster(request);
  const token = tokenOf(request);
  const script = { start: request.params.start || null, polls: request.params.polls || null };
  fs.writeFileSync(fileOf(token, 'insight.json'), JSON.stringify(script));
  return script;
});

Parse.Cloud.define('startCoachingInsight', (request) => {
  const token = tokenOf(request);
  record(request, 'startCoachingInsight');
  const scriptFile = fileOf(token, 'insight.json');
  const script = fs.existsSync(scriptFile) ? JSON.parse(fs.readFileSync(scriptFile, 'utf8')) : {};
  const result = Object.assign({ status: 'pending' }, script.start || {});
  if ((result.status === 'pending' || result.status === 'duplicate') && !result.reportId) {
    result.reportId = 'r' + crypto.randomBytes(6).toString('hex');
  }
  if (result.reportId) {
    const polls = script.polls || [{ status: 'complete', insights: 'Your report', headline: 'Done' }];
    fs.writeFileSync(reportFile(result.reportId), JSON.stringify({ token, polls, next: 0 }));
  }
  return result;
});

Parse.Cloud.define('checkCoachingInsight', (request) => {
  const file = reportFile(request.params.reportId);
  if (!fs.existsSync(file)) {
    return { status: 'error', message: 'unknown report' };
  }
  const state = JSON.parse(fs.readFileSync(file, 'utf8'));
  appendCall(state.token, 'checkCoachingInsight', request.params);
  const answer = state.polls[Math.min(state.next, state.polls.length - 1)];
  state.next += 1;
  fs.writeFileSync(file, JSON.stringify(state));
  return answer;
});

Parse.Cloud.define('softDeleteReport', (request) => {
  record(request, 'softDeleteReport');
  return { deleted: true };
});

// What the user did with a report: its rating, its read mark, the indices of
// its applied actions. Only recorded, for the tests to read back.
for (const name of ['submitReportFeedback', 'markReportRead', 'syncAppliedActions']) {
  Parse.Cloud.define(name, (request) => {
    record(request, name);
    return { ok: true };
  });
}
